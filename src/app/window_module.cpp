#include "app/window_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace curbside::app {

namespace {

// Beside the running executable, wherever it was started from.
std::filesystem::path modulePath() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path(kWindowModuleFile) : executable.parent_path() / kWindowModuleFile;
}

}  // namespace

int runWindowModule(const CommandLine& options) {
  const std::filesystem::path path = modulePath();
  // The module stays loaded to the end of the process: its libraries keep threads and handlers of their own.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "curbside: cannot load the window runtime: %s\n", dlerror());
    return 3;
  }
  auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(module, kWindowModuleEntry));
  if (!entry) {
    std::fprintf(stderr, "curbside: %s has no entry point %s\n", path.c_str(), kWindowModuleEntry);
    return 3;
  }
  return entry(options);
}

}  // namespace curbside::app
