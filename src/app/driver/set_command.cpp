/*
 * Adds the scenario command that writes a game-state choice or a field of a live behaviour. Work
 * is split in two: parsing consumes the words, resolves names and builds the value, and the
 * returned step does the writing when it runs. Unknown fields are thus reported while parsing,
 * whereas a missing behaviour or an unsuitable value fails the step.
 */
#include "app/driver/set_command.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/driver/named_fields.h"
#include "app/scenario/live_behaviours.h"
#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_language.h"
#include "engine/core/load_context.h"
#include "engine/core/type_registry.h"
#include "game/state/game_constants.h"

namespace curbside::app {

namespace {

using game::GameConstants;

// The choices the menus make; the rest of the game state is the game's own doing.
const std::map<std::string, int GameConstants::*, std::less<>>& choices() {
  // Pointers to members name a field without an instance, so the table can be built once and
  // applied to whatever GameConstants::get() returns when the step runs. They are typed int, so a
  // choice of another type needs its own handling.
  static const std::map<std::string, int GameConstants::*, std::less<>> fields = {
      {"activeMode", &GameConstants::activeMode},
      {"activeLevel", &GameConstants::activeLevel},
      {"activeCharacter", &GameConstants::activeCharacter},
  };
  return fields;
}

std::unique_ptr<ScenarioStep> parseSetState(ScenarioArguments& arguments) {
  int GameConstants::*field = fieldNamed(choices(), arguments.word("a game-state choice"), "settable game-state");
  const int value = static_cast<int>(arguments.number("a whole number"));
  return instantStep([field, value](StepContext& /*context*/) { GameConstants::get().*field = value; });
}

std::unique_ptr<ScenarioStep> parseSetField(ScenarioArguments& arguments) {
  // Type and field are resolved while parsing, and the step keeps pointers to both; these have to
  // stay valid until it runs.
  const TypeMember target = arguments.typeMember("Type.field");
  const FieldInfo* field = target.type->field(target.member);
  if (!field) throw ScenarioError("type '" + target.type->name + "' has no field '" + target.member + "'");
  const std::string written = arguments.word("a value");
  // The word is tried as JSON first: 80 becomes a number, true a boolean and [60,90,0] a list,
  // while Hello does not parse and is kept as a text. A text that looks like a number therefore
  // needs its JSON quotes.
  nlohmann::json value = nlohmann::json::parse(written, nullptr, false);
  if (value.is_discarded()) value = written;  // a bare word is a text
  // The behaviour is looked up when the step runs, because the scene that holds it may be loaded
  // only by an earlier step.
  return instantStep([type = target.type, field, value](StepContext& context) {
    Behaviour* behaviour = firstLiveBehaviour(context.engine(), *type);
    if (!behaviour) return context.fail("no live " + type->name + " to set " + field->name + " on");
    // The field's own reader converts the value, as it does for scene data; its LoadError is
    // turned into a failed step that names the type and the field.
    try {
      LoadContext load("scenario");
      field->read(*behaviour, value, load);
    } catch (const LoadError& error) {
      context.fail("setting " + type->name + "." + field->name + ": " + error.what());
    }
  });
}

std::unique_ptr<ScenarioStep> parseSet(ScenarioArguments& arguments) {
  const std::string what = arguments.word("state or field");
  if (what == "state") return parseSetState(arguments);
  if (what == "field") return parseSetField(arguments);
  throw ScenarioError("set takes state or field, got '" + what + "'");
}

}  // namespace

void addSetCommand(ScenarioLanguage& language) { language.addCommand("set", parseSet); }

}  // namespace curbside::app
