#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/log.h"

namespace curbside::app {

// The scenario's own console lines. They go to the engine log like any other (so they reach standard output), and
// are remembered so that searching the console for a game line never finds what the script printed about it.
class ScenarioConsole {
 public:
  // `log` must outlive the console.
  explicit ScenarioConsole(Log& log) : log_(log) {}

  void info(std::string text);
  void error(std::string text);

  // The newest line containing `text` that the scenario did not write, or nullptr.
  const Log::Line* lastGameLineContaining(std::string_view text) const;

 private:
  void write(Log::Level level, std::string text);

  Log& log_;
  std::unordered_multiset<std::string> written_;  // the lines of writtenOrder_, for lookup
  std::deque<std::string> writtenOrder_;          // the newest Log::kHistorySize lines written, oldest first
};

}  // namespace curbside::app
