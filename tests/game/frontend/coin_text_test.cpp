/*
 * Checks the three ways a coin balance is written: rounded with thousands separators, rounded
 * without them, and unrounded.
 */
#include "game/frontend/coin_text.h"

#include <gtest/gtest.h>

namespace curbside::game {
namespace {

struct CoinCase {
  float balance;
  const char* grouped;
  const char* whole;
  const char* decimal;
};

TEST(CoinTextTest, WritesEachFormOfTheBalance) {
  // Rounding can carry into the next thousand, as 12499.6 becomes 12,500. A small negative such as
  // -0.4 rounds to a plain "0" without a minus sign, while the decimal form keeps it.
  const CoinCase cases[] = {
      {0.f, "0", "0", "0"},
      {999.f, "999", "999", "999"},
      {1000.f, "1,000", "1000", "1000"},
      {3500.f, "3,500", "3500", "3500"},
      {1234567.f, "1,234,567", "1234567", "1234567"},
      {12499.6f, "12,500", "12500", "12499.6"},
      {2.5f, "3", "2", "2.5"},  // a half: away from zero when grouped, to the even neighbour when whole
      {3.5f, "4", "4", "3.5"},
      {-0.4f, "0", "0", "-0.4"},
      {-1234.f, "-1,234", "-1234", "-1234"},
      {1e9f, "1,000,000,000", "1000000000", "1000000000"},
  };
  for (const CoinCase& c : cases) {
    SCOPED_TRACE(c.decimal);
    EXPECT_EQ(groupedCoinText(c.balance), c.grouped);
    EXPECT_EQ(wholeCoinText(c.balance), c.whole);
    EXPECT_EQ(decimalCoinText(c.balance), c.decimal);
  }
}

}  // namespace
}  // namespace curbside::game
