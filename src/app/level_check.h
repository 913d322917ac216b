#pragma once

#include "app/command_line.h"

namespace curbside::app {

// --check-levels: plays every built level (of --mode N only, when given) with the automatic driver that plans its
// own way, each from fresh saved data with vehicle --vehicle C (1 unless given), headless, and prints one row per
// level: mode, level, result, game time, hits, score, stops, planning time. The exit code is 0 only when every
// level was completed without a hit.
int runLevelCheck(const CommandLine& options);

}  // namespace curbside::app
