/*
 * Loads the window module at run time and passes the command line to its entry point, whose result
 * becomes the exit code.
 */
#include "app/window_module.h"

#include <cstdio>
#include <string>

#include "engine/core/shared_module.h"

namespace curbside::app {

int runWindowModule(const CommandLine& options) {
  std::string error;
  // The cast checks nothing: the exported function must keep exactly the signature of
  // WindowModuleEntry.
  auto entry = reinterpret_cast<WindowModuleEntry>(sharedModuleEntry(kWindowModuleFile, kWindowModuleEntry, "", error));
  if (!entry) {
    std::fprintf(stderr, "curbside: cannot load the window runtime: %s\n", error.c_str());
    return 3;
  }
  return entry(options);
}

}  // namespace curbside::app
