/*
 * Checks a camera that orbits a pivot copied from its target's position on the first activation.
 * The tests step with chosen frame lengths, so the angle turned can be worked out exactly, then
 * move the target and stop scaled time to see what the orbit depends on.
 */
#include "game/world/props/rotate_around.h"

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class RotateAroundTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    loadScene("Final", R"({"objects": [
      {"name": "car", "id": "car", "position": [0, 0, 0]},
      {"name": "finalCam", "position": [4, 2, 0], "components": [{"type": "RotateAround", "target": {"ref": "car"}}]}]})");
  }
  Transform& camera() { return object("finalCam").transform(); }
  void expectFacingPivot() {
    // Uses the stored pivot and not the car's position, so the check still holds after the car has
    // moved.
    const glm::vec3 toPivot = glm::normalize(component<RotateAround>("finalCam").point - camera().position());
    EXPECT_TRUE(approxEqual(camera().forward(), toPivot));
  }
};

TEST_F(RotateAroundTest, CirclesThePivotClockwiseAt200DegreesASecondFacingIt) {
  step(1, 0.0);  // first activation: the pivot is taken, nothing turns
  EXPECT_EQ(component<RotateAround>("finalCam").point, glm::vec3(0, 0, 0));
  expectFacingPivot();
  step(9, 0.05);  // 0.45 s: a quarter turn, +x towards -z seen from above
  EXPECT_NEAR(camera().position().x, 0.f, 1e-3f);
  EXPECT_NEAR(camera().position().y, 2.f, 1e-4f);
  // 9 frames of 0.05 s at 200 degrees a second make 90 degrees, which carries (4, 2, 0) to (0, 2,
  // -4).
  EXPECT_NEAR(camera().position().z, -4.f, 1e-3f);
  expectFacingPivot();
}

TEST_F(RotateAroundTest, KeepsThePivotOfItsFirstActivationAndStandsStillWhilePaused) {
  step(1, 0.0);
  object("car").transform().setPosition({50, 0, 50});
  step(20);
  const glm::vec3 position = camera().position();
  EXPECT_NEAR(glm::length(glm::vec2(position.x, position.z)), 4.f, 1e-3f);
  expectFacingPivot();
  engine().clock().setTimeScale(0.f);
  step(20);
  EXPECT_EQ(camera().position(), position);
}

}  // namespace
}  // namespace curbside::game
