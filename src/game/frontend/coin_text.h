#pragma once

#include <string>

namespace curbside::game {

// The coin balance (a float) as the menus write it.

// Whole coins, a half rounded away from zero, with a comma between groups of three digits: 0, 999, 3,500,
// 1,234,567.
std::string groupedCoinText(float balance);
// The nearest whole number, a half going to the even neighbour, without separators: 12499.6 reads 12500.
std::string wholeCoinText(float balance);
// Plain decimal notation with the fewest digits that read back as the same float: 1250, 12749.6.
std::string decimalCoinText(float balance);

}  // namespace curbside::game
