#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace curbside::app {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool offline = false;  // no internet reachability: ads and downloads stay off
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::filesystem::path scenario;  // a script that plays the game; the run ends with its verdict
  bool checkLevels = false;        // play every built level with the automatic driver and print a table
  std::optional<int> mode;         // --check-levels: only this mode's levels
  std::optional<int> level;        // --check-levels: only this level of each mode
  std::optional<int> vehicle;      // --check-levels: with this vehicle (1 to 10)
  bool showPlan = false;           // drive auto draws each plan on the ground
  std::string drive;               // without a script: the automatic driver plays the start scene ("auto" or a route)
  std::string scene = "MainMenu";
  std::optional<double> seconds;     // stop after this much game time
  bool uncapped = false;             // window: frames as fast as they come, not at the display's rate
  std::filesystem::path screenshot;  // window: a PNG of the frame drawn once screenshotAt real seconds passed
  double screenshotAt = 1.0;
};

// Parses the arguments after the program name. Returns the options, or puts a message for the
// player into `error` (an unknown option, a missing or malformed value).
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& error);

std::string usage();

}  // namespace curbside::app
