/*
 * Drives the press, call and key commands through whole scripts and looks at what they leave
 * behind in the scene, the audio system, the input and the log. The buttons in the scene are all
 * bound to bump on one Counter, so its count shows which presses got through. A step that cannot
 * be carried out must end the run with exit code 1 and a logged reason.
 */
#include "app/scenario/player_commands.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_fixture.h"
#include "engine/audio/audio_system.h"

namespace curbside::test {
namespace {

using ::testing::Contains;

// Spare comes first and holds a disabled Counter at 50, so a lookup that ignores the enabled state
// would pick it and change that number. Inner is not inactive itself, only its parent is, which
// tests activity through the hierarchy.
constexpr const char* kMenuScene = R"({"objects": [
  {"name": "Spare", "components": [{"type": "Counter", "count": 50, "enabled": false}]},
  {"id": "counter", "name": "Manager", "components": [{"type": "Counter"}, {"type": "Ticker"}]},
  {"name": "Canvas", "children": [
    {"name": "Play", "components": [{"type": "Button", "clickSound": "click",
      "onClick": [{"target": {"ref": "counter"}, "operation": "bump"}]}]},
    {"name": "Locked", "components": [{"type": "Button", "interactable": false,
      "onClick": [{"target": {"ref": "counter"}, "operation": "bump"}]}]},
    {"name": "Switched Off", "components": [{"type": "Button", "enabled": false,
      "onClick": [{"target": {"ref": "counter"}, "operation": "bump"}]}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Button",
      "onClick": [{"target": {"ref": "counter"}, "operation": "bump"}]}]},
    {"name": "Closed Panel", "active": false, "children": [
      {"name": "Inner", "components": [{"type": "Button",
        "onClick": [{"target": {"ref": "counter"}, "operation": "bump"}]}]}]},
    {"name": "Label"}
  ]}
]})";

class PlayerCommandsTest : public ScenarioFixture {
 protected:
  void SetUp() override {
    // The name must match the clickSound of the Play button.
    AudioSystem::of(engine()).clips().add("click", 0.5);
    loadScene("Menu", kMenuScene);
  }
  Counter& counter() { return *scene().find("Manager")->getComponent<Counter>(); }
};

TEST_F(PlayerCommandsTest, PressPlaysTheClickSoundAndRunsTheBoundOperations) {
  EXPECT_EQ(runScript("press Canvas/Play\npress Canvas/Play"), 0);
  EXPECT_EQ(counter().count, 2);
  EXPECT_THAT(AudioSystem::of(engine()).playingClips(), Contains("click"));
}

TEST_F(PlayerCommandsTest, PressRefusesWhatAPlayerCouldNotPress) {
  struct Case {
    // The path is written as in a script, with quotes where it holds a space; the failure message
    // shows it without them.
    std::string path;
    std::string failure;
  };
  const Case cases[] = {
      {"Canvas/Locked", "cannot press 'Canvas/Locked': its Button is not interactable"},
      {"\"Canvas/Switched Off\"", "cannot press 'Canvas/Switched Off': its Button is disabled"},
      {"Canvas/Hidden", "cannot press 'Canvas/Hidden': it is not active"},
      {"\"Canvas/Closed Panel/Inner\"", "cannot press 'Canvas/Closed Panel/Inner': it is not active"},
      {"Canvas/Label", "'Canvas/Label' has no Button"},
      {"Canvas/Nothing", "no object 'Canvas/Nothing'"},
  };
  for (const Case& c : cases) {
    // The check on the second line would succeed if it were reached, so a count of 0 checks below
    // can only mean that the run ended at the press.
    EXPECT_EQ(runScript("press " + c.path + "\ncheck field Counter.count == 0"), 1) << c.path;
    EXPECT_TRUE(logged("step failed at test.scn:1: " + c.failure)) << c.path;
    EXPECT_EQ(runner().checks(), 0) << "the run stopped at the refused press";
  }
  // The cases share one scene, so a single bump from any of them would still show here.
  EXPECT_EQ(counter().count, 0);
}

TEST_F(PlayerCommandsTest, CallPassesItsArgumentToTheFirstLiveBehaviour) {
  EXPECT_EQ(runScript("call Counter.add 5\ncall Counter.bump\ncall Counter.setSpeed 2.5\n"
                      "call Counter.setLabel \"Main Menu\"\ncall Counter.setFlag true"),
            0);
  // 0 + 5 from add, then 1 from bump.
  EXPECT_EQ(counter().count, 6);
  EXPECT_FLOAT_EQ(counter().speed, 2.5f);
  EXPECT_EQ(counter().label, "Main Menu");
  EXPECT_TRUE(counter().flag);
  EXPECT_EQ(scene().find("Spare")->getComponent<Counter>()->count, 50);  // disabled: not live
}

TEST_F(PlayerCommandsTest, CallGivesAWholeNumberToAnOperationThatTakesAFloat) {
  EXPECT_EQ(runScript("call Counter.setSpeed 3"), 0);
  EXPECT_FLOAT_EQ(counter().speed, 3.f);
}

TEST_F(PlayerCommandsTest, CallWithoutALiveBehaviourIsAFailedStep) {
  // This leaves no candidate: Manager's Counter is now on an inactive object, and Spare's is
  // disabled.
  scene().find("Manager")->setActive(false);
  EXPECT_EQ(runScript("call Counter.bump"), 1);
  EXPECT_TRUE(logged("step failed at test.scn:1: no live Counter to call bump on"));
}

TEST_F(PlayerCommandsTest, KeyIsHeldForItsSecondsAndThenReleased) {
  // At 60 frames a second, 0.25 s is 15 frames and 0.1 s is 6. The total of 21 also shows that the
  // check takes no frame of its own.
  EXPECT_EQ(runScript("key Space for 0.25\ncheck field Ticker.spaceFrames == 15\nwait 0.1"), 0);
  EXPECT_FALSE(engine().input().keyHeld(Key::Space));
  EXPECT_EQ(frames(), 15 + 6);
  // Still 15 after the 6 frames of waiting, so the key was up during all of them.
  EXPECT_EQ(scene().find("Manager")->getComponent<Ticker>()->spaceFrames, 15);
}

}  // namespace
}  // namespace curbside::test
