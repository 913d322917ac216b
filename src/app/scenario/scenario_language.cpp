/*
 * Keeps one table of command parsers and one of value parsers, and finds them by keyword. Both
 * tables go through the same two templates, where `kind` just names the table in messages. A
 * keyword added twice is a mistake in the program and throws logic_error; an unknown one is a
 * mistake in the script and throws ScenarioError, which the parser collects with its line number.
 */
#include "app/scenario/scenario_language.h"

#include <stdexcept>

#include "app/scenario/builtin_values.h"
#include "app/scenario/player_commands.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/script_commands.h"
#include "engine/core/engine.h"

namespace curbside::app {

namespace {

template <class Parser>
void addKeyword(std::map<std::string, Parser, std::less<>>& table, std::string keyword, Parser parser,
                const char* kind) {
  // Without this test, emplace would keep the old parser and silently drop the new one.
  if (table.contains(keyword)) throw std::logic_error(std::string("scenario ") + kind + " '" + keyword + "' exists");
  table.emplace(std::move(keyword), std::move(parser));
}

// The reference points into the map, whose entries stay in place when further keywords are added.
// The map is ordered, so the known names are listed alphabetically.
template <class Parser>
const Parser& lookUp(const std::map<std::string, Parser, std::less<>>& table, std::string_view keyword,
                     const char* kind) {
  if (auto it = table.find(keyword); it != table.end()) return it->second;
  std::string known;
  for (const auto& [name, parser] : table) known += (known.empty() ? "" : ", ") + name;
  throw ScenarioError("unknown " + std::string(kind) + " '" + std::string(keyword) + "'; known: " + known);
}

}  // namespace

// The members are complete before the body runs, so the functions called here can already register
// through *this.
ScenarioLanguage::ScenarioLanguage(Engine& engine) : engine_(engine), console_(engine.log()) {
  addScriptCommands(*this);
  addPlayerCommands(*this);
  addBuiltinValues(*this);
}

void ScenarioLanguage::addCommand(std::string keyword, CommandParser parser) {
  addKeyword(commands_, std::move(keyword), std::move(parser), "command");
}

void ScenarioLanguage::addValueSource(std::string keyword, ValueParser parser) {
  addKeyword(values_, std::move(keyword), std::move(parser), "value");
}

const ScenarioLanguage::CommandParser& ScenarioLanguage::command(std::string_view keyword) const {
  return lookUp(commands_, keyword, "command");
}

const ScenarioLanguage::ValueParser& ScenarioLanguage::valueSource(std::string_view keyword) const {
  return lookUp(values_, keyword, "value");
}

}  // namespace curbside::app
