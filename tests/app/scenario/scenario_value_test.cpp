/*
 * Checks the values that scripts read and compare: which words become numbers, how numbers are
 * printed, and what each operator answers for numbers, texts and a mix of both. The tests work on
 * plain values, with no engine or scene.
 */
#include "app/scenario/scenario_value.h"

#include <gtest/gtest.h>

namespace curbside::app {
namespace {

TEST(ScenarioValue, ReadsNumbersOnlyFromWholeNumericWords) {
  struct Case {
    std::string word;
    bool number;
    std::string text;
  };
  // A word is a number only if all of it is numeric: 12abc is not cut down to 12, and inf stays
  // text. A number's text is formatted anew from its value, so 1e3 comes back as 1000.
  const Case cases[] = {
      {"100", true, "100"},      {"-2.5", true, "-2.5"}, {"1e3", true, "1000"}, {"0.1", true, "0.1"},
      {"12abc", false, "12abc"}, {"", false, ""},        {"inf", false, "inf"}, {"missing", false, "missing"},
  };
  for (const Case& c : cases) {
    const ScenarioValue value = ScenarioValue::fromWord(c.word);
    EXPECT_EQ(value.isNumber(), c.number) << c.word;
    EXPECT_EQ(value.text(), c.text) << c.word;
  }
}

TEST(ScenarioValue, PrintsFloatsWithoutTheirDoubleExpansion) {
  // 0.1f widened to double is about 0.100000001490116, and those extra digits must not show. The
  // nine-digit case guards the other side: forcing every value through float would print
  // 123456792.
  EXPECT_EQ(formatNumber(static_cast<double>(0.1f)), "0.1");
  EXPECT_EQ(formatNumber(0.1), "0.1");
  EXPECT_EQ(formatNumber(123456789.0), "123456789");
  EXPECT_EQ(formatNumber(-3.0), "-3");
}

TEST(ScenarioValue, OperatorsCompareNumbersNumericallyAndTextsExactly) {
  const auto n = [](double value) { return ScenarioValue::number(value); };
  const auto t = [](std::string value) { return ScenarioValue::text(std::move(value)); };
  struct Case {
    ScenarioValue found;
    std::string op;
    ScenarioValue expected;
    bool holds;
  };
  // A number and a text are never equal, so != holds between them, while ordering is false as soon
  // as a text takes part. The operators are therefore not opposites there: a missing value is
  // neither >= 0 nor < 0.
  const Case cases[] = {
      {n(100), "==", n(100), true},
      {n(100), "==", n(100.5), false},
      {n(static_cast<double>(0.1f)), "==", n(0.1), true},  // a float field against a decimal literal
      {n(100), "!=", n(99), true},
      {n(100), "!=", n(100), false},
      {n(9), "<", n(10), true},
      {n(10), "<", n(10), false},
      {n(10), "<=", n(10), true},
      {n(11), "<=", n(10), false},
      {n(11), ">", n(10), true},
      {n(10), ">", n(10), false},
      {n(10), ">=", n(10), true},
      {n(9), ">=", n(10), false},
      {n(-1), ">", n(-2), true},
      {t("abc"), "==", t("abc"), true},
      {t("abc"), "==", t("Abc"), false},
      {t("abc"), "!=", t("abd"), true},
      {t("abc"), "<", t("abd"), false},  // texts are never ordered
      {t("missing"), "==", n(0), false},
      {t("missing"), "!=", n(0), true},
      {n(0), "==", t("0"), false},  // "0" quoted in a script is text, and text is not a number
      {t("missing"), ">=", n(0), false},
  };
  for (const Case& c : cases) {
    const auto op = compareOpNamed(c.op);
    // ASSERT ends the test here, because op is dereferenced on the next lines and may not be
    // empty.
    ASSERT_TRUE(op) << c.op;
    EXPECT_EQ(nameOf(*op), c.op);
    EXPECT_EQ(holds(c.found, *op, c.expected), c.holds) << c.found.text() << " " << c.op << " " << c.expected.text();
  }
  // An unknown spelling gives an empty result; it is not matched to the nearest operator.
  EXPECT_FALSE(compareOpNamed("="));
  EXPECT_FALSE(compareOpNamed("=<"));
}

}  // namespace
}  // namespace curbside::app
