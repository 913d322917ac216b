/*
 * Lets scenarios read the game state and the engine's clock by field name. Two tables map each
 * name to a small reader function; parsing looks the name up once and returns a closure that calls
 * the reader whenever the value is wanted. A scenario thus sees the current value at each reading,
 * not the one from the time of parsing.
 */
#include "app/driver/state_values.h"

#include <functional>
#include <map>
#include <string>

#include "app/driver/named_fields.h"
#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_language.h"
#include "engine/core/engine.h"
#include "game/state/game_constants.h"

namespace curbside::app {

namespace {

using game::GameConstants;

// Flags are handed over as the words "true" and "false", so a scenario has to compare them with
// those words and not with 1 or 0.
ScenarioValue truth(bool value) { return ScenarioValue::text(value ? "true" : "false"); }

using StateReader = std::function<ScenarioValue(const GameConstants&)>;

// Builds the reader for one field from its pointer to member. The branch is chosen at compile time
// from the field's type; without the bool case a flag would convert silently and read as 1 or 0.
template <class Member>
StateReader member(Member GameConstants::*field) {
  return [field](const GameConstants& state) {
    if constexpr (std::is_same_v<Member, bool>) {
      return truth(state.*field);
    } else {
      return ScenarioValue::number(state.*field);
    }
  };
}

const std::map<std::string, StateReader, std::less<>>& stateFields() {
  // Built on first use and not changed afterwards. parseState keeps references to the entries,
  // which stay valid because the map is static.
  static const std::map<std::string, StateReader, std::less<>> fields = {
      {"activeMode", member(&GameConstants::activeMode)},
      {"activeLevel", member(&GameConstants::activeLevel)},
      {"activeCharacter", member(&GameConstants::activeCharacter)},
      {"activeReward", member(&GameConstants::activeReward)},
      {"rateUsCount", member(&GameConstants::rateUsCount)},
      {"hitCount", member(&GameConstants::hitCount)},
      {"stopPoints", member(&GameConstants::stopPoints)},
      {"isLevelComplete", member(&GameConstants::isLevelComplete)},
      {"firstObjectiveCleared", member(&GameConstants::firstObjectiveCleared)},
      {"retryCheck", member(&GameConstants::retryCheck)},
      {"policyPanelOn", member(&GameConstants::policyPanelOn)},
      {"firstTimeAdCheck", member(&GameConstants::firstTimeAdCheck)},
      {"leftCheck", member(&GameConstants::leftCheck)},
      {"rightCheck", member(&GameConstants::rightCheck)},
      {"hazardCheck", member(&GameConstants::hazardCheck)},
      {"signalSignCheck", member(&GameConstants::signalSignCheck)},
  };
  return fields;
}

using ClockReader = std::function<ScenarioValue(const Clock&)>;

const std::map<std::string, ClockReader, std::less<>>& clockFields() {
  // The functions take the clock as an argument, so the one table serves whichever engine the
  // scenario runs on. The frame count is converted to double, which is exact up to 2^53 frames.
  static const std::map<std::string, ClockReader, std::less<>> fields = {
      {"timeScale", [](const Clock& clock) { return ScenarioValue::number(clock.timeScale()); }},
      {"time", [](const Clock& clock) { return ScenarioValue::number(clock.time()); }},
      {"realTime", [](const Clock& clock) { return ScenarioValue::number(clock.realTime()); }},
      {"frames", [](const Clock& clock) { return ScenarioValue::number(static_cast<double>(clock.frameCount())); }},
  };
  return fields;
}

ValueReader parseState(ScenarioArguments& arguments) {
  // Binding to a reference avoids copying the std::function, and it requires fieldNamed to return
  // a reference to the table's own entry.
  const StateReader& read = fieldNamed(stateFields(), arguments.word("a game-state field"), "game-state");
  // The state is fetched inside the closure, so that each call reads the values as they are then.
  return [&read] { return read(GameConstants::get()); };
}

ValueReader parseClock(ScenarioArguments& arguments) {
  const ClockReader& read = fieldNamed(clockFields(), arguments.word("a clock field"), "clock");
  // The clock is held by reference from parsing on, so the engine has to outlive the returned
  // reader.
  return [&read, &clock = arguments.engine().clock()] { return read(clock); };
}

}  // namespace

void addStateValues(ScenarioLanguage& language) {
  language.addValueSource("state", parseState);
  language.addValueSource("clock", parseClock);
}

}  // namespace curbside::app
