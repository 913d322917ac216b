#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <set>

namespace curbside::app {

namespace {
const std::set<std::string> kOptionsWithValue = {"--data-dir", "--assets",     "--scene",        "--scenario",
                                                 "--seconds",  "--screenshot", "--screenshot-at"};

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
  return options;
}

std::string usage() {
  return "usage: curbside [options]\n"
         "  --headless         run without window, GPU or sound, at a fixed 1/60 s frame step\n"
         "  --scene NAME       the scene to start in (default MainMenu)\n"
         "  --scenario FILE    play the game from a script (docs/scenarios.md); exit code 0 when every check held\n"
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
