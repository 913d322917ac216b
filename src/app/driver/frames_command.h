#pragma once

namespace curbside::app {

class ScenarioLanguage;

// frames COUNT
//   lets COUNT frames run (a whole number, 1 or more), paused or not: what `wait` cannot do while the time scale
//   is 0, such as showing that a paused game stands still.
void addFramesCommand(ScenarioLanguage& language);

}  // namespace curbside::app
