/*
 * Supplies the values scripts can read. Each parse function takes its words from the arguments and
 * returns a reader, which looks the value up again every time it runs. The readers hold references
 * to the engine, its preferences or the console, so these must outlive them. An unknown field is
 * an error while parsing, whereas something absent at reading time is an ordinary text a script
 * can compare with.
 */
#include "app/scenario/builtin_values.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/scenario/live_behaviours.h"
#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_language.h"
#include "engine/core/engine.h"
#include "engine/core/json_text.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "sdk/analytics/analytics_log.h"

namespace curbside::app {

namespace {

const ScenarioValue kMissing = ScenarioValue::text("missing");

ScenarioValue readPreference(const PreferencesStore& store, const std::string& key) {
  if (!store.hasKey(key)) return kMissing;
  // A key of another kind reads the fallback, so the kind for which two different fallbacks read alike is the
  // stored one.
  if (store.getInt(key, 0) == store.getInt(key, 1)) return ScenarioValue::number(store.getInt(key));
  // A stored float 0.5 gives 0 and 1 as an int, so it falls through to here, where both fallbacks
  // give 0.5; a text differs in both tests.
  if (store.getFloat(key, 0.f) == store.getFloat(key, 1.f)) return ScenarioValue::number(store.getFloat(key));
  return ScenarioValue::text(store.getString(key));
}

ScenarioValue fromJson(const nlohmann::json& data) {
  // Integers become doubles too, which is exact up to 2^53.
  if (data.is_number()) return ScenarioValue::number(data.get<double>());
  if (data.is_boolean()) return ScenarioValue::text(data.get<bool>() ? "true" : "false");
  if (data.is_string()) return ScenarioValue::text(data.get<std::string>());
  return ScenarioValue::text(dumpJson(data));
}

int countEvents(const std::filesystem::path& file, const std::string& name) {
  std::ifstream lines(file);
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    // With exceptions turned off, a torn line gives a discarded value, which is_object() turns
    // down.
    const auto event = nlohmann::json::parse(line, nullptr, false);
    // value() throws on anything but an object, so the kind is tested first; an event without a
    // name gives null, which equals no text.
    if (event.is_object() && event.value("name", nlohmann::json()) == name) ++count;
  }
  return count;
}

ValueReader parsePref(ScenarioArguments& arguments) {
  return [&store = arguments.engine().preferences(), key = arguments.word("a preferences key")] {
    return readPreference(store, key);
  };
}

ValueReader parseField(ScenarioArguments& arguments) {
  const TypeMember target = arguments.typeMember("Type.field");
  // Looked up once, so a misspelt field stops the script at parsing instead of reading as missing
  // for ever.
  const FieldInfo* field = target.type->field(target.member);
  if (!field) throw ScenarioError("type '" + target.type->name + "' has no field '" + target.member + "'");
  return [&engine = arguments.engine(), type = target.type, field] {
    // Searched for on every read, since a behaviour found earlier may be gone by now.
    const Behaviour* behaviour = firstLiveBehaviour(engine, *type);
    return behaviour ? fromJson(field->write(*behaviour)) : kMissing;
  };
}

ValueReader parseActive(ScenarioArguments& arguments) {
  return [&engine = arguments.engine(), path = arguments.word("an object path")] {
    const SceneObject* object = engine.scenes().find(path);
    if (!object) return kMissing;
    return ScenarioValue::text(object->activeInHierarchy() ? "true" : "false");
  };
}

ValueReader parseLog(ScenarioArguments& arguments) {
  return [&console = arguments.language().console(), text = arguments.word("a text to find")] {
    const Log::Line* line = console.lastGameLineContaining(text);
    return ScenarioValue::text(line ? line->text : "none");
  };
}

ValueReader parseEvents(ScenarioArguments& arguments) {
  // Only the path is fixed here: the file is opened and counted from the start on each read, so
  // events appended in between are seen.
  return [file = arguments.engine().settings().dataDir / sdk::AnalyticsLog::kFileName,
          name = arguments.word("an event name")] { return ScenarioValue::number(countEvents(file, name)); };
}

}  // namespace

void addBuiltinValues(ScenarioLanguage& language) {
  language.addValueSource("pref", parsePref);
  language.addValueSource("field", parseField);
  language.addValueSource("active", parseActive);
  language.addValueSource("log", parseLog);
  language.addValueSource("events", parseEvents);
}

}  // namespace curbside::app
