#pragma once

namespace curbside::app {

class ScenarioLanguage;

// state FIELD
//   a field of the game state (GameConstants) by its name: activeMode, activeLevel, activeCharacter, activeReward,
//   rateUsCount, hitCount and stopPoints read as numbers; isLevelComplete, firstObjectiveCleared, retryCheck,
//   policyPanelOn, firstTimeAdCheck, leftCheck, rightCheck, hazardCheck and signalSignCheck as true or false.
// clock FIELD
//   the engine's clock: timeScale, time (game seconds), realTime (frame seconds) or frames.
void addStateValues(ScenarioLanguage& language);

}  // namespace curbside::app
