#include "engine/render/view_math.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/math.h"

namespace curbside {
namespace {

// Where a world point lands on the screen of a camera: x and y in [-1, 1] (right and up), and whether it is in
// front of the camera.
struct Projected {
  glm::vec2 screen;
  bool inFront;
};

Projected project(glm::vec3 eye, glm::vec3 eyeEuler, glm::vec3 point) {
  const glm::mat4 clip = perspectiveProjection(60.f, 16.f / 9.f, 0.3f, 100.f) * viewMatrix(eye, fromEuler(eyeEuler));
  const glm::vec4 p = clip * glm::vec4(point, 1.f);
  return {glm::vec2(p) / p.w, p.w > 0.f && p.z / p.w > -1.f && p.z / p.w < 1.f};
}

struct Case {
  const char* what;
  glm::vec3 eyeEuler;
  glm::vec3 point;       // seen from an eye at the origin
  glm::vec2 screenSign;  // -1, 0 or 1 per axis
};

class ViewMath : public ::testing::TestWithParam<Case> {};

// The world is left-handed with +z forward; a camera looks along its own +z. These cases would fail with a
// right-handed view (mirrored x) or a camera looking down its -z (points behind it).
TEST_P(ViewMath, PutsWorldPointsWhereTheCameraSeesThem) {
  const Case& c = GetParam();
  const Projected seen = project(glm::vec3(0.f), c.eyeEuler, c.point);
  EXPECT_TRUE(seen.inFront) << c.what;
  for (int axis = 0; axis < 2; ++axis) {
    if (c.screenSign[axis] == 0.f) {
      EXPECT_NEAR(seen.screen[axis], 0.f, 1e-4f) << c.what << " axis " << axis;
    } else {
      EXPECT_GT(seen.screen[axis] * c.screenSign[axis], 0.05f) << c.what << " axis " << axis;
    }
  }
}

const Case kCases[] = {
    {"straight ahead", {0, 0, 0}, {0, 0, 10}, {0, 0}},
    {"to the right", {0, 0, 0}, {3, 0, 10}, {1, 0}},
    {"above", {0, 0, 0}, {0, 3, 10}, {0, 1}},
    {"yawed 90 degrees looks along +x", {0, 90, 0}, {10, 0, 0}, {0, 0}},
    {"yawed 90 degrees has -z on its right", {0, 90, 0}, {10, 0, -3}, {1, 0}},
    {"positive pitch looks down", {30, 0, 0}, {0, -5.7735f, 10}, {0, 0}},
    {"rolled 90 degrees has its right axis pointing up", {0, 0, 90}, {0, 3, 10}, {1, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ViewMath, ::testing::ValuesIn(kCases));

TEST(ViewMathBehind, APointBehindTheCameraIsNotInFront) {
  EXPECT_FALSE(project(glm::vec3(0.f), {0, 0, 0}, {0, 0, -10}).inFront);
}

TEST(ViewMathBehind, TheViewFollowsTheEyePosition) {
  const Projected seen = project({5, 1, -10}, {0, 0, 0}, {5, 1, 0});
  EXPECT_TRUE(seen.inFront);
  EXPECT_NEAR(glm::length(seen.screen), 0.f, 1e-4f);
}

TEST(SphereInView, KeepsWhatMayShowAndDropsWhatLiesWhollyOutside) {
  const glm::mat4 clip =
      perspectiveProjection(60.f, 16.f / 9.f, 0.3f, 100.f) * viewMatrix({0, 0, 0}, fromEuler({0, 0, 0}));
  EXPECT_TRUE(sphereInView(clip, {0, 0, 10}, 0.5f));
  EXPECT_TRUE(sphereInView(clip, {0, 0, -1}, 2.f));    // behind, but reaching past the eye
  EXPECT_FALSE(sphereInView(clip, {0, 0, -10}, 2.f));  // behind
  EXPECT_FALSE(sphereInView(clip, {40, 0, 10}, 2.f));  // far off to the right
  EXPECT_FALSE(sphereInView(clip, {0, 0, 150}, 2.f));  // past the far plane
}

TEST(UnitBoxBounds, HoldsTheScaledBox) {
  const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.f), {1, 2, 3}), {2, 4, 1});
  const BoundingSphere bounds = unitBoxBounds(model);
  EXPECT_EQ(bounds.centre, glm::vec3(1, 2, 3));
  EXPECT_GE(bounds.radius, glm::length(glm::vec3(1, 2, 0.5f)));  // the farthest corner
}

}  // namespace
}  // namespace curbside
