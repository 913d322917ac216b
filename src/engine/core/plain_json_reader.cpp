/*
 * Reads JSON by recursive descent and builds the document in place. One cursor runs through the
 * text: value looks at the next character and picks the method for that kind, and object and array
 * call value again for their contents. A method that succeeds leaves the cursor just past what it
 * read. The first syntax error returns false all the way up and ends the read, and the output may
 * then hold a half-built document.
 */
#include "engine/core/plain_json_reader.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace curbside {

namespace {

using json = nlohmann::json;

// Deeper than any file the game reads; deeper text goes to the JSON library, which has no limit and no recursion.
constexpr int kMaxDepth = 128;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool inRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }

class Reader {
 public:
  explicit Reader(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool document(json& out) {
    if (!value(out, 0)) return false;
    // White space may follow the value, but anything else is refused: "1 2" stops at the 2.
    skipSpace();
    return at_ == end_;
  }

 private:
  void skipSpace() {
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
  }

  bool take(char c) {
    if (at_ == end_ || *at_ != c) return false;
    ++at_;
    return true;
  }

  bool value(json& out, int depth) {
    skipSpace();
    // The outermost value has depth 0, so 129 nested arrays are read if the innermost is empty,
    // and a 130th is refused. This bounds the recursion.
    if (at_ == end_ || depth > kMaxDepth) return false;
    switch (*at_) {
      case '{':
        return object(out, depth);
      case '[':
        return array(out, depth);
      case '"': {
        std::string text;
        if (!string(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        return literal("true", out, true);
      case 'f':
        return literal("false", out, false);
      case 'n':
        return literal("null", out, nullptr);
      default:
        return number(out);
    }
  }

  bool object(json& out, int depth) {
    ++at_;
    out = json::object();
    auto& members = *out.get_ptr<json::object_t*>();
    skipSpace();
    if (take('}')) return true;
    while (true) {
      skipSpace();
      std::string key;
      // A key must follow a comma too, so {"a":1,} is refused.
      if (at_ == end_ || *at_ != '"' || !string(key)) return false;
      skipSpace();
      if (!take(':')) return false;
      // Of a key given twice, the last value stays, as the JSON library keeps it: a value read replaces what was there.
      json& member = members.try_emplace(std::move(key)).first->second;
      if (!value(member, depth + 1)) return false;
      skipSpace();
      if (take('}')) return true;
      if (!take(',')) return false;
    }
  }

  bool array(json& out, int depth) {
    ++at_;
    out = json::array();
    auto& items = *out.get_ptr<json::array_t*>();
    skipSpace();
    if (take(']')) return true;
    while (true) {
      // The element is created as null and filled where it lies; nested reads add to their own
      // containers, so the reference holds. In [1,] the bracket after the comma reaches number,
      // which refuses it.
      if (!value(items.emplace_back(), depth + 1)) return false;
      skipSpace();
      if (take(']')) return true;
      if (!take(',')) return false;
    }
  }

  template <class V>
  bool literal(std::string_view word, json& out, V meaning) {
    // The length is compared first, so no byte past the end is looked at. Letters right after the
    // word, as in truex, are left for the caller to refuse.
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word) return false;
    at_ += word.size();
    out = meaning;
    return true;
  }

  // At the opening quote. Plain runs are copied whole.
  bool string(std::string& out) {
    ++at_;
    // Start of the bytes not yet copied. They are appended at an escape or at the closing quote,
    // and the next run begins behind the escape.
    const char* run = at_;
    while (at_ != end_) {
      const auto c = static_cast<unsigned char>(*at_);
      if (c == '"') {
        out.append(run, at_);
        ++at_;
        return true;
      }
      if (c == '\\') {
        out.append(run, at_);
        if (!escape(out)) return false;
        run = at_;
      } else if (c < 0x20) {
        return false;
      } else if (c < 0x80) {
        ++at_;
      } else if (!utf8Sequence()) {
        return false;
      }
    }
    return false;
  }

  bool escape(std::string& out) {
    ++at_;
    if (at_ == end_) return false;
    char meant = 0;
    switch (*at_) {
      case '"':
      case '\\':
      case '/':
        meant = *at_;
        break;
      case 'b':
        meant = '\b';
        break;
      case 'f':
        meant = '\f';
        break;
      case 'n':
        meant = '\n';
        break;
      case 'r':
        meant = '\r';
        break;
      case 't':
        meant = '\t';
        break;
      case 'u':
        // Returns directly because hex4 has already moved the cursor past the digits; the step at
        // the end would skip a character.
        return unicodeEscape(out);
      default:
        return false;
    }
    out.push_back(meant);
    ++at_;
    return true;
  }

  // At the 'u' of \uXXXX; a surrogate pair is one code point, and half of one is malformed.
  bool unicodeEscape(std::string& out) {
    ++at_;
    char32_t point = 0;
    if (!hex4(point)) return false;
    if (point >= 0xDC00 && point <= 0xDFFF) return false;
    if (point >= 0xD800 && point <= 0xDBFF) {
      char32_t low = 0;
      if (!take('\\') || !take('u') || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(point, out);
    return true;
  }

  // Builds on what `point` already holds, so callers pass 0: 00E9 gives 14 * 16 + 9 = 233.
  bool hex4(char32_t& point) {
    if (end_ - at_ < 4) return false;
    for (int i = 0; i < 4; ++i, ++at_) {
      const char c = *at_;
      int digit = 0;
      if (isDigit(c)) {
        digit = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
      } else {
        return false;
      }
      point = point * 16 + static_cast<char32_t>(digit);
    }
    return true;
  }

  static void appendUtf8(char32_t point, std::string& out) {
    const auto byte = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (point < 0x80) {
      byte(point);
    } else if (point < 0x800) {
      // For U+00E9 the high bits give 0xC0 | 0x03 = C3 and the low six give 0x80 | 0x29 = A9.
      byte(0xC0 | (point >> 6));
      byte(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      byte(0xE0 | (point >> 12));
      byte(0x80 | ((point >> 6) & 0x3F));
      byte(0x80 | (point & 0x3F));
    } else {
      byte(0xF0 | (point >> 18));
      byte(0x80 | ((point >> 12) & 0x3F));
      byte(0x80 | ((point >> 6) & 0x3F));
      byte(0x80 | (point & 0x3F));
    }
  }

  // One well-formed UTF-8 sequence of two to four bytes (no overlong forms, no surrogates, nothing past U+10FFFF).
  bool utf8Sequence() {
    const auto lead = static_cast<unsigned char>(*at_);
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    int length = 0;
    // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2.
    if (inRange(lead, 0xC2, 0xDF)) {
      length = 2;
    } else if (inRange(lead, 0xE0, 0xEF)) {
      length = 3;
      // The second byte settles the exceptions: after E0 anything below A0 is overlong, and ED A0
      // would begin the surrogates.
      if (lead == 0xE0) secondLow = 0xA0;
      if (lead == 0xED) secondHigh = 0x9F;
    } else if (inRange(lead, 0xF0, 0xF4)) {
      length = 4;
      // Likewise F0 8F is still overlong, and F4 90 would already be U+110000.
      if (lead == 0xF0) secondLow = 0x90;
      if (lead == 0xF4) secondHigh = 0x8F;
    } else {
      return false;
    }
    if (end_ - at_ < length) return false;
    if (!inRange(static_cast<unsigned char>(at_[1]), secondLow, secondHigh)) return false;
    for (int i = 2; i < length; ++i) {
      if (!inRange(static_cast<unsigned char>(at_[i]), 0x80, 0xBF)) return false;
    }
    at_ += length;
    return true;
  }

  // JSON's grammar exactly. Integers become the library's signed (negative) or unsigned value; one that does not fit
  // becomes a double, as the library makes it.
  bool number(json& out) {
    const char* start = at_;
    const bool negative = take('-');
    if (at_ == end_ || !isDigit(*at_)) return false;
    // A leading zero stands alone: in 012 the cursor stops at the 1, which the caller refuses.
    if (*at_ == '0') {
      ++at_;
    } else {
      skipDigits();
    }
    bool integral = true;
    if (take('.')) {
      if (!skipSomeDigits()) return false;
      integral = false;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
      ++at_;
      if (!take('+')) take('-');
      if (!skipSomeDigits()) return false;
      integral = false;
    }
    // 18446744073709551615 still fits the unsigned type; one more fails there and is read as a
    // double. 1.0 and 1e3 go straight to double.
    if (integral && (negative ? convert<std::int64_t>(start, out) : convert<std::uint64_t>(start, out))) return true;
    // Out of range (an overflow, or an underflow the library would read as a tiny or zero double) is its to judge.
    return convert<double>(start, out);
  }

  template <class V>
  bool convert(const char* start, json& out) {
    V number{};
    const auto [stop, problem] = std::from_chars(start, at_, number);
    // `out` is written only on success, so a failed integer try leaves it untouched for the double
    // try.
    if (problem != std::errc() || stop != at_) return false;
    out = number;
    return true;
  }

  void skipDigits() {
    while (at_ != end_ && isDigit(*at_)) ++at_;
  }

  bool skipSomeDigits() {
    const char* start = at_;
    skipDigits();
    return at_ != start;
  }

  // Both point into the caller's text, which has to outlive the reader.
  const char* at_;
  const char* end_;
};

}  // namespace

bool readPlainJson(std::string_view text, json& document) { return Reader(text).document(document); }

}  // namespace curbside
