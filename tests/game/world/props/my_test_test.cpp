/*
 * Switches an object with a MyTest on and off and checks that the log gains one line per switch,
 * in order.
 */
#include "game/world/props/my_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

class MyTestTest : public WorldFixture {
 protected:
  std::vector<std::string> screenLines() { return linesStartingWith("Screen "); }
};

TEST_F(MyTestTest, LogsEachShowingAndHidingOfItsScreen) {
  // The screen loads inactive, so the first "Screen Enabled" comes from setActive and not from
  // loading.
  loadScene("Menu", R"({"objects": [{"name": "screen", "active": false, "components": [{"type": "MyTest"}]}]})");
  object("screen").setActive(true);
  object("screen").setActive(false);
  object("screen").setActive(true);
  EXPECT_EQ(screenLines(), (std::vector<std::string>{"Screen Enabled", "Screen Disabled", "Screen Enabled"}));
}

}  // namespace
}  // namespace curbside::game
