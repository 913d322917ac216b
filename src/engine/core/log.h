#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace curbside {

// The console: developer lines on standard output. Lines never change behaviour.
// The log keeps its most recent lines so that tests and scenarios can look back at them.
//
// Much of what is logged came from outside (downloaded text, names from data and scenarios), so every line is made
// printable on its way in: control characters become \xNN, and a line can neither forge a line of its own after an
// embedded newline nor send the terminal an escape sequence.
// `text` with C0 and C1 control characters and DEL written as \xNN (a C1 character, sent as two UTF-8 bytes, as the
// two bytes: \xC2\x9B).
std::string printableLine(std::string_view text);

class Log {
 public:
  enum class Level { Info, Warning, Error };
  struct Line {
    Level level;
    std::string text;
  };
  using Sink = std::function<void(const Line&)>;

  static constexpr std::size_t kHistorySize = 2000;

  void info(std::string_view text) { write(Level::Info, text); }
  void warning(std::string_view text) { write(Level::Warning, text); }
  void error(std::string_view text) { write(Level::Error, text); }
  void write(Level level, std::string_view text);

  // Standard output is on by default; tests turn it off to keep their output readable.
  void setEcho(bool echo) { echo_ = echo; }
  // An extra receiver of every line (the window runtime's console overlay, a test).
  void setSink(Sink sink) { sink_ = std::move(sink); }

  const std::deque<Line>& history() const { return history_; }
  // The newest line that contains `text`, or nullptr.
  const Line* lastContaining(std::string_view text) const;
  bool contains(std::string_view text) const { return lastContaining(text) != nullptr; }
  void clearHistory() { history_.clear(); }

 private:
  std::deque<Line> history_;
  Sink sink_;
  bool echo_ = true;
};

}  // namespace curbside
