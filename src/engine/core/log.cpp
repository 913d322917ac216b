#include "engine/core/log.h"

#include <cstdio>

namespace curbside {

namespace {
const char* prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Warning:
      return "warning: ";
    case Log::Level::Error:
      return "error: ";
    case Log::Level::Info:
      break;
  }
  return "";
}
}  // namespace

void Log::write(Level level, std::string_view text) {
  Line line{level, std::string(text)};
  if (echo_) {
    std::printf("%s%s\n", prefix(level), line.text.c_str());
    std::fflush(stdout);
  }
  if (sink_) sink_(line);
  history_.push_back(std::move(line));
  if (history_.size() > kHistorySize) history_.pop_front();
}

const Log::Line* Log::lastContaining(std::string_view text) const {
  for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
    if (it->text.find(text) != std::string::npos) return &*it;
  }
  return nullptr;
}

}  // namespace curbside
