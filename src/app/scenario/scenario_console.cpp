#include "app/scenario/scenario_console.h"

#include <utility>

namespace curbside::app {

void ScenarioConsole::info(std::string text) { write(Log::Level::Info, std::move(text)); }

void ScenarioConsole::error(std::string text) { write(Log::Level::Error, std::move(text)); }

void ScenarioConsole::write(Log::Level level, std::string text) {
  log_.write(level, text);
  // Only lines the log still keeps can be found again, so only as many need remembering: a long script's
  // prints would otherwise pile up for the whole run.
  std::string kept = printableLine(text);
  written_.insert(kept);
  writtenOrder_.push_back(std::move(kept));
  if (writtenOrder_.size() > Log::kHistorySize) {
    written_.erase(written_.find(writtenOrder_.front()));
    writtenOrder_.pop_front();
  }
}

const Log::Line* ScenarioConsole::lastGameLineContaining(std::string_view text) const {
  const auto& history = log_.history();
  for (auto it = history.rbegin(); it != history.rend(); ++it) {
    if (it->text.find(text) != std::string::npos && !written_.contains(it->text)) return &*it;
  }
  return nullptr;
}

}  // namespace curbside::app
