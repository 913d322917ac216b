/*
 * Makes values out of script words and game readings, prints them and compares them. A value holds
 * a number only when it was made as one, but it has printable text in either case, so messages can
 * show it without asking its kind. Comparisons enter through holds, which settles texts and mixed
 * kinds itself and hands two numbers on to a tolerant comparison.
 */
#include "app/scenario/scenario_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace curbside::app {

namespace {

constexpr double kRelativeTolerance = 1e-6;

// Read in both directions, by compareOpNamed and nameOf, so an operator missing here could be
// neither parsed nor printed by name.
constexpr std::array<std::pair<std::string_view, CompareOp>, 6> kOps{{
    {"==", CompareOp::Equal},
    {"!=", CompareOp::NotEqual},
    {"<", CompareOp::Less},
    {"<=", CompareOp::LessOrEqual},
    {">", CompareOp::Greater},
    {">=", CompareOp::GreaterOrEqual},
}};

template <class T>
std::string shortest(T value) {
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

bool nearlyEqual(double a, double b) {
  // The floor of 1.0 makes the tolerance absolute for small numbers: 0 and 0.0000005 count as
  // equal, and near 1000 a gap of about 0.001 still does.
  return std::abs(a - b) <= kRelativeTolerance * std::max({1.0, std::abs(a), std::abs(b)});
}

bool compareNumbers(double found, CompareOp op, double expected) {
  // Settled first so that the operators agree: 100 and 100.00005 are equal, so < is false and <=
  // is true.
  const bool equal = nearlyEqual(found, expected);
  switch (op) {
    case CompareOp::Equal:
      return equal;
    case CompareOp::NotEqual:
      return !equal;
    case CompareOp::Less:
      return !equal && found < expected;
    case CompareOp::LessOrEqual:
      return equal || found < expected;
    case CompareOp::Greater:
      return !equal && found > expected;
    case CompareOp::GreaterOrEqual:
      return equal || found > expected;
  }
  return false;
}

}  // namespace

ScenarioValue ScenarioValue::number(double value) {
  ScenarioValue result;
  result.number_ = value;
  result.text_ = formatNumber(value);
  return result;
}

ScenarioValue ScenarioValue::text(std::string value) {
  ScenarioValue result;
  result.text_ = std::move(value);
  return result;
}

ScenarioValue ScenarioValue::fromWord(std::string_view word) {
  double value = 0.0;
  const char* end = word.data() + word.size();
  const auto parsed = std::from_chars(word.data(), end, value);
  // The word must be used up to its end, so "12abc" stays text; "inf" and "nan" parse but are not
  // finite, so they stay text too.
  if (!word.empty() && parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(value)) return number(value);
  return text(std::string(word));
}

std::string formatNumber(double value) {
  const auto narrow = static_cast<float>(value);
  if (std::isfinite(narrow) && static_cast<double>(narrow) == value) return shortest(narrow);
  return shortest(value);
}

std::optional<CompareOp> compareOpNamed(std::string_view name) {
  for (const auto& [text, op] : kOps) {
    if (text == name) return op;
  }
  return std::nullopt;
}

const char* nameOf(CompareOp op) {
  for (const auto& [text, known] : kOps) {
    // Usable as a C string because each view in the table covers a whole string literal, whose
    // terminator follows it.
    if (known == op) return text.data();
  }
  return "?";
}

bool ordersNumbers(CompareOp op) { return op != CompareOp::Equal && op != CompareOp::NotEqual; }

bool holds(const ScenarioValue& found, CompareOp op, const ScenarioValue& expected) {
  if (found.isNumber() && expected.isNumber()) return compareNumbers(found.asNumber(), op, expected.asNumber());
  if (found.isNumber() != expected.isNumber()) return op == CompareOp::NotEqual;
  if (ordersNumbers(op)) return false;
  return (found.text() == expected.text()) == (op == CompareOp::Equal);
}

}  // namespace curbside::app
