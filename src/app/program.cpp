/*
 * Parses the arguments once and hands the options to a single runner, whose result becomes the
 * exit code. The order of the tests is their precedence: a parse error ends with 2 and help with
 * 0, then the level check wins over headless play, and the window comes last.
 */
#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/headless_runtime.h"
#include "app/level_check.h"
#include "app/window_module.h"

namespace curbside::app {

namespace {
bool displayPresent() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x11 && *x11) || (wayland && *wayland);
}
}  // namespace

int runProgram(int argc, char** argv) {
  std::string error;
  const auto options = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "curbside: %s\n%s", error.c_str(), usage().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", usage().c_str());
    return 0;
  }
  if (options->checkLevels) return runLevelCheck(*options);
  if (options->headless) return runHeadless(*options);
  if (!displayPresent()) {
    std::printf("No display found; running headless (pass --headless to say so).\n");
    return runHeadless(*options);
  }
  return runWindowModule(*options);
}

}  // namespace curbside::app
