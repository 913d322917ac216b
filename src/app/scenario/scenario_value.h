#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace curbside::app {

// What a scenario reads from the game: a number or a text. Booleans are the texts "true" and "false"; a thing
// that is not there reads a text such as "missing" or "none", named by the value that reads it.
class ScenarioValue {
 public:
  static ScenarioValue number(double value);
  static ScenarioValue text(std::string value);
  // A number when `word` reads as one in full ("12", "-0.5", "1e3"), else that text.
  static ScenarioValue fromWord(std::string_view word);

  bool isNumber() const { return number_.has_value(); }
  double asNumber() const { return number_.value_or(0.0); }
  // The value as printed: a text as it is, a number in its shortest form (see formatNumber).
  const std::string& text() const { return text_; }

 private:
  std::optional<double> number_;
  std::string text_;
};

// The shortest text that reads back as `value`; a value that a float holds exactly is written as that float, so a
// float field of 0.1 prints "0.1", not its double expansion.
std::string formatNumber(double value);

// A reading of one value, taken when a step runs.
using ValueReader = std::function<ScenarioValue()>;

enum class CompareOp { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

std::optional<CompareOp> compareOpNamed(std::string_view name);
const char* nameOf(CompareOp op);
// == and != compare anything; the others compare numbers only.
bool ordersNumbers(CompareOp op);

// Whether `found OP expected` holds. Two numbers compare numerically, equal within one part in a million (so a
// float field of 0.1 equals the literal 0.1); two texts compare exactly; a number and a text are never equal and
// never ordered.
bool holds(const ScenarioValue& found, CompareOp op, const ScenarioValue& expected);

}  // namespace curbside::app
