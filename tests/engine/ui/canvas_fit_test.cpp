#include "engine/ui/canvas_fit.h"

#include <gtest/gtest.h>

namespace curbside {
namespace {

struct Case {
  glm::vec2 window;
  float scale;
  glm::vec2 offset;
};

class CanvasFitTest : public ::testing::TestWithParam<Case> {};

TEST_P(CanvasFitTest, ScalesEvenlyAndCentresWithBarsOnTheLongSides) {
  const Case& c = GetParam();
  const CanvasFit fit = CanvasFit::forWindow(c.window);
  EXPECT_FLOAT_EQ(fit.scale, c.scale);
  EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x);
  EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y);
  // The canvas's corners land inside the window, and a point maps there and back.
  const glm::vec2 far = fit.toWindow({1280.f, 720.f});
  EXPECT_LE(far.x, c.window.x + 1e-3f);
  EXPECT_LE(far.y, c.window.y + 1e-3f);
  const glm::vec2 back = fit.toReference(fit.toWindow({100.f, 650.f}));
  EXPECT_NEAR(back.x, 100.f, 1e-3f);
  EXPECT_NEAR(back.y, 650.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasFitTest,
                         ::testing::Values(Case{{1280, 720}, 1.f, {0, 0}},      // the reference size
                                           Case{{1920, 1080}, 1.5f, {0, 0}},    // 16:9, larger
                                           Case{{1280, 1024}, 1.f, {0, 152}},   // taller: bars above and below
                                           Case{{2560, 1080}, 1.5f, {320, 0}},  // wider: bars left and right
                                           Case{{640, 360}, 0.5f, {0, 0}}));

}  // namespace
}  // namespace curbside
