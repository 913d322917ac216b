/*
 * Presses keys on the engine's input and checks that a KeyShortcut works the Button on the same
 * object. Input is set first and takes effect in the following step, so each change of a key needs
 * a step before its result is read. The Recorder shows the outcome in two ways, as a count of
 * pings and as lines in the journal.
 */
#include "engine/ui/key_shortcut.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/register_ui_types.h"
#include "support/engine_fixture.h"
#include "support/recorder.h"

namespace curbside::test {
namespace {

class KeyShortcutTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    registerUiTypes(types);
    Recorder::registerType(types);
  }
  void SetUp() override {
    // Q is key 16.
    loadScene("Drive", R"({"objects": [
      {"id": "gpm", "name": "Manager", "components": [{"type": "Recorder", "label": "gpm"}]},
      {"name": "Left", "components": [{"type": "KeyShortcut", "key": 16}, {"type": "Button",
        "onClick": [{"target": {"ref": "gpm"}, "operation": "ping"}],
        "onRelease": [{"target": {"ref": "gpm"}, "operation": "pingWith", "argument": 2}]}]}]})");
    recorder = scene().find("Manager")->getComponent<Recorder>();
    button = scene().find("Left")->getComponent<Button>();
  }
  // Steps once with the key down and once after it is up, so that both changes are seen.
  void tap(Key key) {
    engine().input().press(key);
    step();
    engine().input().release(key);
    step();
  }
  JournalScope journal;
  Recorder* recorder = nullptr;
  Button* button = nullptr;
};

TEST_F(KeyShortcutTest, ItsKeyWorksTheButtonAsATapWould) {
  step();
  // Empties the journal of what the first step wrote, leaving only lines caused by the key.
  journal.take();
  engine().input().press(Key::Q);
  step();
  EXPECT_EQ(recorder->pings, 1);
  EXPECT_TRUE(button->held());
  step(5);
  EXPECT_EQ(recorder->pings, 1);  // held, not repeated
  engine().input().release(Key::Q);
  step();
  EXPECT_FALSE(button->held());
  // The argument 2 is bound to onRelease, so this line proves that letting the key go released the
  // button.
  const auto lines = journal.take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "gpm.ping 2"), lines.end());
}

// The count is never reset between the two taps, so the zero at the end covers both the wrong key
// and the right key on a button that is not interactable.
TEST_F(KeyShortcutTest, OtherKeysAndAButtonThatIsNotInteractableDoNothing) {
  tap(Key::E);
  button->interactable = false;
  tap(Key::Q);
  EXPECT_EQ(recorder->pings, 0);
}

}  // namespace
}  // namespace curbside::test
