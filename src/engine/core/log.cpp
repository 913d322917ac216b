/*
 * Turns each incoming text into one printable line, then hands it on in a fixed order: to standard
 * output when echo is on, to the sink when one is set, and last to the bounded history. Escaping
 * comes first, so all three get the same text. Lookups walk the history from the newest line back.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace curbside {

namespace {
bool isC0OrDelete(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

// The lead byte of a C1 control (U+0080..U+009F) in UTF-8, followed by its second byte.
bool startsC1(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

void appendEscaped(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0xF];
}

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

std::string printableLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (isC0OrDelete(byte)) {
      appendEscaped(out, byte);
    } else if (startsC1(text, i)) {
      appendEscaped(out, byte);
      appendEscaped(out, static_cast<unsigned char>(text[++i]));
    } else {
      out += text[i];
    }
  }
  return out;
}

void Log::write(Level level, std::string_view text) {
  Line line{level, printableLine(text)};
  if (echo_) {
    // %s stops at a zero byte, but none is left here: printableLine has already written it as
    // \x00.
    std::printf("%s%s\n", prefix(level), line.text.c_str());
    std::fflush(stdout);
  }
  if (sink_) sink_(line);
  // Moved only after the sink has read it; a sink that logs in turn gets its own line into the
  // history first.
  history_.push_back(std::move(line));
  if (history_.size() > kHistorySize) history_.pop_front();
}

const Log::Line* Log::lastContaining(std::string_view text) const {
  for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
    // The pointer holds until this line drops out of the history or the history is cleared.
    if (it->text.find(text) != std::string::npos) return &*it;
  }
  return nullptr;
}

}  // namespace curbside
