#pragma once

#include "app/command_line.h"

namespace curbside::app {

// Runs the game without window, GPU or sound: fixed 1/60 s frames, as fast as the machine goes.
// Returns the process exit code.
int runHeadless(const CommandLine& options);

}  // namespace curbside::app
