/*
 * Drives a Button through click, press and release and checks which bound operations run, in which
 * order and with what sound. The scene binds the button's three events to a Witness on another
 * object, which writes down the calls it receives. onClick runs both operations while onPress runs
 * the first and onRelease the second, so a click and a press with its release differ in the record
 * by the note about the sound.
 */
#include "engine/ui/button.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio_types.h"
#include "engine/core/type_builder.h"
#include "engine/ui/register_ui_types.h"
#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes each bound call, and whether the click sound was already playing when it came.
class Witness : public Behaviour {
 public:
  std::vector<std::string> calls;

  void first() { calls.push_back(clickPlaying() ? "first (click heard)" : "first"); }
  void second() { calls.push_back("second"); }

  static void registerType(TypeRegistry& types) {
    types.add<Witness>("Witness").operation("first", &Witness::first).operation("second", &Witness::second);
  }

 private:
  // Asked from inside the bound call, so the answer shows whether the sound had started before the
  // binding ran and not merely by the end of the click.
  bool clickPlaying() {
    const auto clips = AudioSystem::of(engine()).playingClips();
    return std::find(clips.begin(), clips.end(), "click") != clips.end();
  }
};

class ButtonTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    registerAudioTypes(types);
    registerUiTypes(types);
    Witness::registerType(types);
  }
  // The clip goes in under the name that the button's clickSound uses. The two pointers belong to
  // the loaded scene and are good only while their objects live.
  void SetUp() override {
    AudioSystem::of(engine()).clips().add("click", 0.1);
    loadScene("Menu", R"({"objects": [
      {"id": "gpm", "name": "Manager", "components": [{"type": "Witness"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Next", "components": [{"type": "UiRect"}, {"type": "Button", "clickSound": "click",
          "onClick": [{"target": {"ref": "gpm"}, "operation": "first"}, {"target": {"ref": "gpm"}, "operation": "second"}],
          "onPress": [{"target": {"ref": "gpm"}, "operation": "first"}],
          "onRelease": [{"target": {"ref": "gpm"}, "operation": "second"}]}]}]}
    ]})");
    button = scene().find("Canvas/Next")->getComponent<Button>();
    witness = scene().find("Manager")->getComponent<Witness>();
  }

  Button* button = nullptr;
  Witness* witness = nullptr;
};

TEST_F(ButtonTest, ClickPlaysItsSoundThenCallsItsBindingsInOrder) {
  button->click();
  EXPECT_THAT(witness->calls, ElementsAre("first (click heard)", "second"));
}

// Calls the operation by its name as text, and expects the same result as the direct call in the
// test above.
TEST_F(ButtonTest, AScenarioClicksThroughTheRegistry) {
  engine().types().call(*button, "click");
  EXPECT_THAT(witness->calls, ElementsAre("first (click heard)", "second"));
}

// One way to make a button ignore input. The lambdas in the table capture nothing, so they convert
// to this plain function pointer.
struct IgnoredCase {
  const char* label;
  void (*prepare)(Button&);
};

class IgnoredClickTest : public ButtonTest, public ::testing::WithParamInterface<IgnoredCase> {};

// The change is made after the scene has loaded, on a button that would otherwise respond. Both
// the click and the press must leave no call, no sound and no held state.
TEST_P(IgnoredClickTest, DoesNothingAtAll) {
  GetParam().prepare(*button);
  button->click();
  button->press();
  EXPECT_THAT(witness->calls, IsEmpty());
  EXPECT_THAT(AudioSystem::of(engine()).playingClips(), IsEmpty());
  EXPECT_FALSE(button->held());
}

const IgnoredCase kIgnored[] = {
    {"NotInteractable", [](Button& b) { b.interactable = false; }},
    {"ObjectInactive", [](Button& b) { b.object().setActive(false); }},
    {"ParentInactive", [](Button& b) { b.object().parent()->setActive(false); }},
    {"ButtonDisabled", [](Button& b) { b.setEnabled(false); }},
};

// The labels become part of the test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, IgnoredClickTest, ::testing::ValuesIn(kIgnored),
                         [](const auto& info) { return std::string(info.param.label); });

// The second press and the second release change nothing: a binding runs when the held state
// changes, not once per call.
TEST_F(ButtonTest, PedalIsHeldFromPressToRelease) {
  button->press();
  button->press();
  EXPECT_TRUE(button->held());
  button->release();
  button->release();
  EXPECT_FALSE(button->held());
  EXPECT_THAT(witness->calls, ElementsAre("first", "second")) << "one press and one release, no click sound";
}

// No release() is called here. Deactivating the parent is enough to end the hold and run
// onRelease.
TEST_F(ButtonTest, PedalHiddenWhileHeldIsReleased) {
  button->press();
  button->object().parent()->setActive(false);
  EXPECT_FALSE(button->held());
  EXPECT_THAT(witness->calls, ElementsAre("first", "second"));
}

// The button is still held when the target of its onRelease is destroyed, and loading another
// scene then closes this one. The witness pointer must not be read after destroyNow, so the test
// checks only that nothing is thrown.
TEST_F(ButtonTest, PedalHeldWhileItsSceneClosesSkipsTargetsThatAreGone) {
  button->press();
  scene().find("Manager")->destroyNow();
  EXPECT_NO_THROW(loadScene("Empty", R"({"objects": []})"));
}

}  // namespace
}  // namespace curbside::test
