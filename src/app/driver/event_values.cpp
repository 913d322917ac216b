/*
 * Answers a query for an event's parameter by reading the log again from its first line, so events
 * logged since the last query count. The file, event name and parameter are fixed when the script
 * is read; the reader built from them finds the event first and then picks the parameter out of
 * it.
 */
#include "app/driver/event_values.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_language.h"
#include "engine/core/engine.h"
#include "engine/core/json_text.h"
#include "sdk/analytics/analytics_log.h"

namespace curbside::app {

namespace {

nlohmann::json newestEvent(const std::filesystem::path& file, const std::string& name) {
  std::ifstream lines(file);
  nlohmann::json newest;
  for (std::string line; std::getline(lines, line);) {
    // With exceptions turned off, a malformed line gives a discarded value, which is not an object
    // and so is passed over.
    auto event = nlohmann::json::parse(line, nullptr, false);
    // A later match replaces an earlier one, which leaves the newest.
    if (event.is_object() && event.value("name", nlohmann::json()) == name) newest = std::move(event);
  }
  return newest;
}

ScenarioValue parameterOf(const nlohmann::json& event, const std::string& parameter) {
  // A log that cannot be opened yields no lines and ends up here too.
  if (event.is_null()) return ScenarioValue::text("none");
  const nlohmann::json& parameters = event.value("parameters", nlohmann::json::array());
  for (const nlohmann::json& entry : parameters) {
    if (!entry.is_object() || entry.value("name", nlohmann::json()) != parameter) continue;
    const nlohmann::json& value = entry.value("value", nlohmann::json());
    if (value.is_number()) return ScenarioValue::number(value.get<double>());
    // Values that are neither number nor text, such as booleans or lists, are given as their JSON
    // text.
    return ScenarioValue::text(value.is_string() ? value.get<std::string>() : dumpJson(value));
  }
  return ScenarioValue::text("missing");
}

ValueReader parseEvent(ScenarioArguments& arguments) {
  std::string name = arguments.word("an event name");
  std::string parameter = arguments.word("a parameter name");
  return [file = arguments.engine().settings().dataDir / sdk::AnalyticsLog::kFileName, name, parameter] {
    return parameterOf(newestEvent(file, name), parameter);
  };
}

}  // namespace

void addEventValues(ScenarioLanguage& language) { language.addValueSource("event", parseEvent); }

}  // namespace curbside::app
