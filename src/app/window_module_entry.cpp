// The entry point of the window module (app/window_module.h). The module takes the engine and the game from
// libcurbside.so, which the executable has loaded already, so both share one copy of every process-wide record.
#include "app/window_module.h"
#include "app/window_runtime.h"

extern "C" __attribute__((visibility("default"))) int curbside_run_window(const curbside::app::CommandLine& options) {
  using namespace curbside::app;
  return runWindow(options, {{options.uncapped}, options.screenshot, options.screenshotAt});
}
