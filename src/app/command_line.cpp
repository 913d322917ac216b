/*
 * Turns the arguments into a CommandLine, or into a message about the first one that does not fit.
 * parseCommandLine walks the list once from left to right, starting from the struct's defaults,
 * and an option with a value takes the next argument along. The number parsers refuse text that is
 * not wholly a number in range. How options combine is not checked, and asking for help does not
 * end the walk. The text of usage() is written by hand, so it has to follow changes to the options
 * and limits here.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <set>

namespace curbside::app {

namespace {
// Highest accepted numbers, inclusive, counted from 1. usage() repeats the modes and the vehicle
// range in words.
constexpr int kModes = 3;
constexpr int kVehicles = 10;
constexpr int kLevels = 30;
// An option whose branch below reads arguments[++i] must be listed here: the check at the top of
// the loop is what keeps that read inside the list.
const std::set<std::string> kOptionsWithValue = {"--data-dir", "--assets",     "--scene",        "--scenario",
                                                 "--drive",    "--seconds",    "--mode",         "--vehicle",
                                                 "--level",    "--screenshot", "--screenshot-at"};

// from_chars skips no spaces and takes no plus sign, and comparing stop with end refuses
// leftovers, so "12x", " 3" and "" all fail. `value` may already hold the number when the range
// check fails.
bool parseWhole(const std::string& text, int least, int most, int& value) {
  const char* end = text.data() + text.size();
  auto [stop, problem] = std::from_chars(text.data(), end, value);
  return problem == std::errc() && stop == end && value >= least && value <= most;
}

// from_chars also reads "inf" and "nan" as numbers, hence the isfinite test. Zero and exponents
// pass: "1e2" is 100 seconds.
bool parseSeconds(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  auto [stop, problem] = std::from_chars(text.data(), end, value);
  return problem == std::errc() && stop == end && std::isfinite(value) && value >= 0;
}
}  // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
  CommandLine options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    if (kOptionsWithValue.count(option) && i + 1 >= arguments.size()) {
      error = option + " needs a value";
      return std::nullopt;
    }
    if (option == "--headless") {
      options.headless = true;
    } else if (option == "--offline") {
      options.offline = true;
    } else if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--data-dir") {
      options.dataDir = arguments[++i];
    } else if (option == "--assets") {
      options.assetsDir = arguments[++i];
    } else if (option == "--scene") {
      options.scene = arguments[++i];
    } else if (option == "--scenario") {
      options.scenario = arguments[++i];
    } else if (option == "--show-plan") {
      options.showPlan = true;
    } else if (option == "--check-levels") {
      options.checkLevels = true;
    } else if (option == "--mode" || option == "--vehicle" || option == "--level") {
      // "--mode 4" gives most = 3 and is refused, while "--level 4" passes against 30.
      const int most = option == "--mode" ? kModes : option == "--vehicle" ? kVehicles : kLevels;
      int value = 0;
      if (!parseWhole(arguments[++i], 1, most, value)) {
        // The ++i above has already moved on, so arguments[i] is the refused value here, while the
        // reference `option` still names the option itself.
        error = option + " needs a number from 1 to " + std::to_string(most) + ", not '" + arguments[i] + "'";
        return std::nullopt;
      }
      (option == "--mode" ? options.mode : option == "--vehicle" ? options.vehicle : options.level) = value;
    } else if (option == "--drive") {
      options.drive = arguments[++i];
    } else if (option == "--seconds" || option == "--screenshot-at") {
      double seconds = 0;
      if (!parseSeconds(arguments[++i], seconds)) {
        error = option + " needs a number of seconds, not '" + arguments[i] + "'";
        return std::nullopt;
      }
      if (option == "--seconds") {
        options.seconds = seconds;
      } else {
        options.screenshotAt = seconds;
      }
    } else if (option == "--screenshot") {
      options.screenshot = arguments[++i];
    } else if (option == "--uncapped") {
      options.uncapped = true;
    } else {
      error = "unknown option '" + option + "'";
      return std::nullopt;
    }
  }
  // An option given twice keeps its last value, since later branches simply overwrite the field.
  return options;
}

std::string usage() {
  return "usage: curbside [options]\n"
         "  --headless         run without window, GPU or sound, at a fixed 1/60 s frame step\n"
         "  --scene NAME       the scene to start in (default MainMenu)\n"
         "  --scenario FILE    play the game from a script (docs/scenarios.md); exit code 0 when every check held\n"
         "  --drive auto       play the start scene's level with the automatic driver, which plans its own way\n"
         "  --drive ROUTE      ... or follows assets/routes/ROUTE.json; exit code 0 when it finishes\n"
         "  --show-plan        drive auto draws each plan on the ground: the way the middle of the vehicle goes\n"
         "  --check-levels     play every built level with the automatic driver and print one row per level; exit\n"
         "                     code 0 when every level is completed without a hit\n"
         "  --mode N           --check-levels: only the levels of mode N (1 parking, 2 school, 3 city)\n"
         "  --level L          --check-levels: only level L of each mode checked\n"
         "  --vehicle C        --check-levels: drive vehicle C (1 to 10; default 1)\n"
         "  --seconds S        stop after S seconds of game time (headless without a scenario: 10)\n"
         "  --offline          no internet: ads and downloads stay off\n"
         "  --uncapped         window: do not wait for the display between frames\n"
         "  --screenshot FILE  window: write a PNG of the screen ...\n"
         "  --screenshot-at S  ... once S real seconds have passed (default 1)\n"
         "  --data-dir DIR     where saved data lives (default $XDG_DATA_HOME/curbside)\n"
         "  --assets DIR       the assets folder (default: assets/ in the working folder)\n"
         "  --help             this text\n";
}

}  // namespace curbside::app
