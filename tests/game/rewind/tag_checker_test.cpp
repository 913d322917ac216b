/*
 * Checks that tagChanger turns the tag of the checker's own object to Untagged and that
 * tagRechanger makes it Player again.
 */
#include "game/rewind/tag_checker.h"

#include <gtest/gtest.h>

#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class TagCheckerTest : public WorldFixture {};

TEST_F(TagCheckerTest, TakesItsColliderOutOfPlayAndPutsItBack) {
  loadScene("Car", R"({"objects": [{"name": "car", "tag": "Player", "children": [
    {"name": "bumper", "tag": "Player", "components": [{"type": "BoxCollider"}, {"type": "TagChecker"}]}]}]})");
  auto& checker = component<TagChecker>("car/bumper");
  call(checker, "tagChanger");
  EXPECT_EQ(object("car/bumper").tag(), "Untagged");
  // The parent has the same tag, which shows that the change stays on the checker's object.
  EXPECT_EQ(object("car").tag(), "Player");
  call(checker, "tagRechanger");
  EXPECT_EQ(object("car/bumper").tag(), "Player");
}

}  // namespace
}  // namespace curbside::game
