#include "app/command_line.h"

#include <charconv>

namespace curbside::app {

namespace {
bool parseCount(const std::string& text, int& value) {
  const auto* end = text.data() + text.size();
  auto [stop, problem] = std::from_chars(text.data(), end, value);
  return problem == std::errc() && stop == end && value >= 0;
}
}  // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
  CommandLine options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    const bool takesValue =
        option == "--data-dir" || option == "--assets" || option == "--scene" || option == "--frames";
    if (takesValue && i + 1 >= arguments.size()) {
      error = option + " needs a value";
      return std::nullopt;
    }
    if (option == "--headless") {
      options.headless = true;
    } else if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--data-dir") {
      options.dataDir = arguments[++i];
    } else if (option == "--assets") {
      options.assetsDir = arguments[++i];
    } else if (option == "--scene") {
      options.scene = arguments[++i];
    } else if (option == "--frames") {
      if (!parseCount(arguments[++i], options.frames)) {
        error = "--frames needs a whole number of frames, not '" + arguments[i] + "'";
        return std::nullopt;
      }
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
         "  --frames N         headless: frames to run before quitting (default 600)\n"
         "  --scene NAME       the scene to start in (default MainMenu)\n"
         "  --data-dir DIR     where saved data lives (default $XDG_DATA_HOME/curbside)\n"
         "  --assets DIR       the assets folder (default: assets/ beside the working folder)\n"
         "  --help             this text\n";
}

}  // namespace curbside::app
