#pragma once

namespace curbside::app {

class ScenarioLanguage;

// What the driving layer adds to the scenario language (docs/scenarios.md): the commands drive, hold and frames,
// and the values state, clock, vehicle, event and hash. Call before a script is read. With `showPlan`, drive auto
// draws its plans on the ground.
void registerDriverCommands(ScenarioLanguage& language, bool showPlan = false);

}  // namespace curbside::app
