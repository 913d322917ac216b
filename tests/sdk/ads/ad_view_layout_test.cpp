/*
 * Tests where an ad view of a given format lands on a 1280 by 720 canvas. The origin is the top
 * left corner and y grows downwards, so top positions have y = 0 and bottom ones end at 720. The
 * format alone sets the size.
 */
#include "sdk/ads/ad_view_layout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace curbside::sdk {
namespace {

struct Case {
  ViewAdFormat format;
  AdViewPosition position;
  AdViewRect expected;
  friend std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << adFormatName(c.format) << " at position " << static_cast<int>(c.position);
  }
};

class AdViewLayoutTest : public ::testing::TestWithParam<Case> {};

TEST_P(AdViewLayoutTest, ViewHugsItsEdgesOfTheCanvas) {
  const Case& c = GetParam();
  const AdViewRect rect = placeAdView(c.format, c.position, 1280.0, 720.0);
  EXPECT_DOUBLE_EQ(rect.x, c.expected.x);
  EXPECT_DOUBLE_EQ(rect.y, c.expected.y);
  EXPECT_DOUBLE_EQ(rect.width, c.expected.width);
  EXPECT_DOUBLE_EQ(rect.height, c.expected.height);
}

// A centred banner starts at (1280 - 320) / 2 = 480, and a right-hand one at 1280 - 320 = 960. The
// centred MRec has x = (1280 - 300) / 2 = 490 and y = (720 - 250) / 2 = 235; at the bottom, y =
// 720 - 250 = 470.
INSTANTIATE_TEST_SUITE_P(
    Positions, AdViewLayoutTest,
    ::testing::Values(Case{ViewAdFormat::Banner, AdViewPosition::TopCenter, {480.0, 0.0, 320.0, 50.0}},
                      Case{ViewAdFormat::MRec, AdViewPosition::BottomLeft, {0.0, 470.0, 300.0, 250.0}},
                      Case{ViewAdFormat::Banner, AdViewPosition::TopLeft, {0.0, 0.0, 320.0, 50.0}},
                      Case{ViewAdFormat::Banner, AdViewPosition::TopRight, {960.0, 0.0, 320.0, 50.0}},
                      Case{ViewAdFormat::MRec, AdViewPosition::Centered, {490.0, 235.0, 300.0, 250.0}},
                      Case{ViewAdFormat::Banner, AdViewPosition::BottomCenter, {480.0, 670.0, 320.0, 50.0}},
                      Case{ViewAdFormat::MRec, AdViewPosition::BottomRight, {980.0, 470.0, 300.0, 250.0}}));

}  // namespace
}  // namespace curbside::sdk
