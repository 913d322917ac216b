#include "game/frontend/coin_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/math.h"

namespace curbside::game {

namespace {

// A value already rounded to a whole number, in full digits whatever its size.
std::string wholeDigits(double whole) {
  char text[400];
  // A small negative value rounds to -0, which would print as "-0".
  std::snprintf(text, sizeof text, "%.0f", whole == 0.0 ? 0.0 : whole);
  return text;
}

}  // namespace

std::string groupedCoinText(float balance) {
  std::string digits = wholeDigits(std::round(static_cast<double>(balance)));
  const std::size_t first = digits.front() == '-' ? 1 : 0;
  for (std::size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

std::string wholeCoinText(float balance) { return wholeDigits(roundHalfToEven(static_cast<double>(balance))); }

std::string decimalCoinText(float balance) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, balance, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

}  // namespace curbside::game
