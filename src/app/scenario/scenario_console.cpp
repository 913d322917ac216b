#include "app/scenario/scenario_console.h"

#include <utility>

namespace curbside::app {

void ScenarioConsole::info(std::string text) { write(Log::Level::Info, std::move(text)); }

void ScenarioConsole::error(std::string text) { write(Log::Level::Error, std::move(text)); }

void ScenarioConsole::write(Log::Level level, std::string text) {
  log_.write(level, text);
  written_.insert(std::move(text));
}

const Log::Line* ScenarioConsole::lastGameLineContaining(std::string_view text) const {
  const auto& history = log_.history();
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    if (it->text.find(text) != std::string::npos && !written_.contains(it->text)) return &*it;
  }
  return nullptr;
}

}  // namespace curbside::app
