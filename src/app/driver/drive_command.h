#pragma once

namespace curbside::app {

class ScenarioLanguage;

// drive ROUTE within SECONDS
//   the automatic driver plays the active level by the route assets/routes/ROUTE.json (see AutomaticDriver): a
//   check that holds once the route is done, and fails, saying where the driver stood, when SECONDS of real frame
//   time pass first (a paused game does not hold the run). The route and its controls are read and checked when
//   the script is read.
// drive auto within SECONDS
//   the same with no route: the driver plans its own way into the level's bays (see PlannedDriver). A level it
//   finds no way through fails the check at once, saying so and where it came closest.
// With `showPlan`, drive auto draws each of its plans on the ground.
void addDriveCommand(ScenarioLanguage& language, bool showPlan = false);

}  // namespace curbside::app
