#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace curbside::app {

struct CommandLine {
  bool headless = false;
  bool help = false;
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::string scene = "MainMenu";
  int frames = 600;  // headless frames to run before an orderly quit
};

// Parses the arguments after the program name. Returns the options, or puts a message for the
// player into `error` (an unknown option, a missing or malformed value).
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& error);

std::string usage();

}  // namespace curbside::app
