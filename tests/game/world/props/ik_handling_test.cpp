/*
 * Checks that an IKHandling beside an Animator, with no animator reference in its scene data, ends
 * up holding that Animator and gives it a right-hand goal made of its weight and its target's
 * position.
 */
#include "game/world/props/ik_handling.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class IKHandlingTest : public WorldFixture {};

TEST_F(IKHandlingTest, PutsTheRightHandGoalOnTheTargetEveryPass) {
  loadScene("Driver", R"({"objects": [
    {"name": "lever", "id": "lever", "position": [1, 2, 3]},
    {"name": "driver", "id": "driver", "components": [
      {"type": "Animator", "hand": {"ref": "hand"}},
      {"type": "IKHandling", "IKWeight": 0.5, "IKTarget": {"ref": "lever"}}],
     "children": [{"name": "hand", "id": "hand", "position": [0, 1, 0]}]}]})");
  step();
  const Animator& animator = component<Animator>("driver");
  EXPECT_EQ(component<IKHandling>("driver").anim.get(), &animator);
  EXPECT_FLOAT_EQ(animator.handGoal().weight, 0.5f);
  EXPECT_EQ(animator.handGoal().position, glm::vec3(1, 2, 3));
  // Each coordinate changes, so a goal written once at start and never refreshed would fail the
  // last check.
  object("lever").transform().setPosition({-1, 0, 2});
  step();
  EXPECT_EQ(animator.handGoal().position, glm::vec3(-1, 0, 2));
}

}  // namespace
}  // namespace curbside::game
