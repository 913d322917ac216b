#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/scenario/scenario_console.h"
#include "app/scenario/scenario_step.h"
#include "app/scenario/scenario_value.h"

namespace curbside {
class Engine;
}

namespace curbside::app {

class ScenarioArguments;

// The commands and values a script may name, by keyword. It starts with the built-in ones; other layers add
// theirs (a game-state value, driving commands) before a script is parsed, so the runner never knows them.
//
// A command parser reads the words after its keyword and returns the step to run; a value parser reads its words
// and returns the reading to take when a step asks. Both throw ScenarioError, without a location, for bad words;
// whatever words they leave unread are an error too.
class ScenarioLanguage {
 public:
  using CommandParser = std::function<std::unique_ptr<ScenarioStep>(ScenarioArguments&)>;
  using ValueParser = std::function<ValueReader(ScenarioArguments&)>;

  // The built-in commands and values, over `engine`, which must outlive the language.
  explicit ScenarioLanguage(Engine& engine);
  ScenarioLanguage(const ScenarioLanguage&) = delete;
  ScenarioLanguage& operator=(const ScenarioLanguage&) = delete;

  Engine& engine() const { return engine_; }
  ScenarioConsole& console() { return console_; }
  const ScenarioConsole& console() const { return console_; }

  // A keyword that is taken already throws std::logic_error.
  void addCommand(std::string keyword, CommandParser parser);
  void addValueSource(std::string keyword, ValueParser parser);

  // An unknown keyword throws ScenarioError listing the known ones.
  const CommandParser& command(std::string_view keyword) const;
  const ValueParser& valueSource(std::string_view keyword) const;

 private:
  Engine& engine_;
  ScenarioConsole console_;
  std::map<std::string, CommandParser, std::less<>> commands_;
  std::map<std::string, ValueParser, std::less<>> values_;
};

}  // namespace curbside::app
