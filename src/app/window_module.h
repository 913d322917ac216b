#pragma once

#include "app/command_line.h"

namespace curbside::app {

// The window runtime is a module of its own (curbside-window.so beside the executable), loaded only when the game
// opens a window: a headless run never loads the window, GL and sound libraries. Its one entry point plays the game
// in a window (runWindow) and returns the process exit code.
inline constexpr const char* kWindowModuleFile = "curbside-window.so";
inline constexpr const char* kWindowModuleEntry = "curbside_run_window";
using WindowModuleEntry = int (*)(const CommandLine& options);

// Loads the module and runs the window; when it cannot be loaded, says why in one console line and returns 3, the
// code of a window that cannot be opened.
int runWindowModule(const CommandLine& options);

}  // namespace curbside::app
