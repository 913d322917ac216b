#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace curbside::test {

// What tests ask of the console's recent lines.

// How many lines read exactly `line`.
inline long linesReading(const Log& log, std::string_view line) {
  const auto& history = log.history();
  return std::count_if(history.begin(), history.end(), [&](const Log::Line& entry) { return entry.text == line; });
}

// The lines that start with `prefix`, oldest first.
inline std::vector<std::string> linesStartingWith(const Log& log, std::string_view prefix) {
  std::vector<std::string> lines;
  for (const Log::Line& entry : log.history()) {
    if (entry.text.starts_with(prefix)) lines.push_back(entry.text);
  }
  return lines;
}

// The lines at `level` or more severe (warnings and errors for Warning), oldest first.
inline std::vector<std::string> linesAtLeast(const Log& log, Log::Level level) {
  std::vector<std::string> lines;
  for (const Log::Line& entry : log.history()) {
    if (entry.level >= level) lines.push_back(entry.text);
  }
  return lines;
}

}  // namespace curbside::test
