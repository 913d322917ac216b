/*
 * Feeds pointer positions and edges to a PointerRouter and checks which widgets react. Each update
 * takes a new layout of the widgets, finds what lies under the pointer and posts calls to the
 * engine, which run in the next step. The Go button reports through the Recorder, where "gpm.ping
 * 1" is a press, "gpm.ping 2" a release and a plain "gpm.ping" a click. The router remembers the
 * held object between updates, so the order of the draws within a test matters.
 */
#include "engine/ui/pointer_router.h"

#include <gmock/gmock.h>

#include "engine/core/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/slider.h"
#include "engine/ui/steering_wheel.h"
#include "support/engine_fixture.h"
#include "support/recorder.h"

namespace curbside::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Volume : public Behaviour {
 public:
  // Starts below the values the test expects, so a level that was never set cannot pass for one
  // that was.
  float level = -1.f;
  void setLevel(float value) { level = value; }
  static void registerType(TypeRegistry& types) {
    types.add<Volume>("Volume").operation("setLevel", &Volume::setLevel);
  }
};

// Reference pixels: "Go" spans x 540..740, y 310..410 (centre 640, 360); its icon sits in its left part.
constexpr glm::vec2 kGo{640.f, 360.f};
// The icon is 30 wide and centred 80 left of the button's centre, so it spans x 545..575 around
// this point.
constexpr glm::vec2 kGoIcon{560.f, 360.f};
// Only the Background picture lies here.
constexpr glm::vec2 kOutside{100.f, 100.f};

class PointerRouterTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    registerUiTypes(types);
    Recorder::registerType(types);
    Volume::registerType(types);
  }
  // Label comes after Go among the canvas's children and therefore lies over it. Dialog starts
  // inactive, and its sortOrder of 5 puts it above the other canvas once shown. The step and the
  // emptied journal keep start-up lines out of the tests.
  void SetUp() override {
    loadScene("Menu", R"({"objects": [
      {"id": "gpm", "name": "Manager", "components": [{"type": "Recorder", "label": "gpm"}, {"type": "Volume"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Background", "components": [{"type": "UiRect", "size": [1280, 720]}, {"type": "Image"}]},
        {"name": "Go", "components": [{"type": "UiRect", "size": [200, 100]}, {"type": "Image"}, {"type": "Button",
          "onClick": [{"target": {"ref": "gpm"}, "operation": "ping"}],
          "onPress": [{"target": {"ref": "gpm"}, "operation": "pingWith", "argument": 1}],
          "onRelease": [{"target": {"ref": "gpm"}, "operation": "pingWith", "argument": 2}]}],
         "children": [{"name": "Icon", "components": [
           {"type": "UiRect", "position": [-80, 0], "size": [30, 30]}, {"type": "Image"}]}]},
        {"name": "Label", "components": [{"type": "UiRect", "size": [400, 50]}, {"type": "Text", "text": "over"}]},
        {"name": "Volume", "components": [{"type": "UiRect", "anchor": [0, 1], "position": [300, -100],
          "size": [400, 40]}, {"type": "Slider", "onValueChanged": [{"target": {"ref": "gpm"}, "operation": "setLevel"}]}]},
        {"name": "Wheel", "components": [{"type": "UiRect", "anchor": [1, 1], "position": [-150, -150],
          "size": [200, 200]}, {"type": "SteeringWheel"}]}]},
      {"name": "Dialog", "active": false, "components": [{"type": "Canvas", "sortOrder": 5}], "children": [
        {"name": "Panel", "components": [{"type": "UiRect", "size": [600, 400]}, {"type": "Image"}]}]}]})");
    step();
    journal.take();
  }

  // One drawn frame: the pointer at `point`, with the edges given, then the next engine frame runs what was posted.
  void draw(glm::vec2 point, int presses, int releases, bool held, bool blocked = false) {
    pointer.position = point;
    pointer.presses = presses;
    pointer.releases = releases;
    pointer.held = held;
    // The layout is made anew for each frame, so objects shown or hidden since the last draw are
    // taken into account.
    router.update(engine(), layoutWidgets(engine()), point, pointer, blocked);
    step();
  }
  // Taking the journal empties it, so each call returns just the lines since the one before. Lines
  // without "ping" are dropped.
  std::vector<std::string> calls() {
    std::vector<std::string> found;
    for (const std::string& line : journal.take()) {
      if (line.find("ping") != std::string::npos) found.push_back(line);
    }
    return found;
  }

  JournalScope journal;
  PointerRouter router;
  PointerInput pointer;
};

// The first frame is written out instead of using draw(), to look at the journal between the
// router's update and the engine's step.
TEST_F(PointerRouterTest, DownAndUpOnAButtonPressReleaseAndClickItAtTheNextFrame) {
  pointer.position = kGo;
  pointer.presses = 1;
  pointer.held = true;
  router.update(engine(), layoutWidgets(engine()), kGo, pointer, false);
  EXPECT_THAT(calls(), IsEmpty());  // queued for step 1 of the next frame
  step();
  EXPECT_THAT(calls(), ElementsAre("gpm.ping 1"));
  EXPECT_EQ(router.held(), scene().find("Canvas/Go"));
  draw(kGo, 0, 1, false);
  EXPECT_THAT(calls(), ElementsAre("gpm.ping 2", "gpm.ping"));
  EXPECT_EQ(router.held(), nullptr);
}

// The pointer is already up when the frame is drawn, so held is false. The counts of presses and
// releases are what carry the click.
TEST_F(PointerRouterTest, AClickFasterThanAFrameStillClicks) {
  draw(kGo, 1, 1, false);
  EXPECT_THAT(calls(), ElementsAre("gpm.ping 1", "gpm.ping 2", "gpm.ping"));
}

// The button keeps the hold while the pointer is elsewhere and still gets its release. The click
// is left out because the pointer is no longer over it at that moment.
TEST_F(PointerRouterTest, LettingGoAwayFromTheButtonReleasesWithoutAClick) {
  draw(kGo, 1, 0, true);
  draw(kOutside, 0, 0, true);
  EXPECT_EQ(router.hovered(), nullptr);
  draw(kOutside, 0, 1, false);
  EXPECT_THAT(calls(), ElementsAre("gpm.ping 1", "gpm.ping 2"));
}

// The icon has an Image but no Button, so the pointer's hit on it has to pass to its parent.
TEST_F(PointerRouterTest, AnIconOnAButtonWorksTheButton) {
  draw(kGoIcon, 1, 1, false);
  EXPECT_THAT(calls(), ElementsAre("gpm.ping 1", "gpm.ping 2", "gpm.ping"));
}

// The label covers y 335..385 and so lies over the button's centre, yet all three calls arrive.
// The dialog's panel is an Image on a higher canvas and takes the pointer, although it has nothing
// to press.
TEST_F(PointerRouterTest, TextLetsThePointerThroughAndAPanelOnTopStopsIt) {
  draw(kGo, 1, 1, false);  // the label lies over the button
  EXPECT_EQ(calls().size(), 3u);
  scene().find("Dialog")->setActive(true);
  draw(kGo, 1, 1, false);
  EXPECT_THAT(calls(), IsEmpty());
  EXPECT_EQ(router.hovered(), nullptr);
}

// The same panel as in the test above, with only blocksPointer changed. It can be found and
// altered while Dialog is still inactive.
TEST_F(PointerRouterTest, AnOverlayPictureThatDoesNotBlockLetsThePointerReachTheButtonUnderIt) {
  Image& panel = *scene().find("Dialog/Panel")->getComponent<Image>();
  panel.blocksPointer = false;  // a flash over the whole display
  scene().find("Dialog")->setActive(true);
  draw(kGo, 1, 1, false);
  EXPECT_THAT(calls(), ElementsAre("gpm.ping 1", "gpm.ping 2", "gpm.ping"));
}

// Blocking ends the hold with a release and no click, even though the pointer is still down over
// the button. When it really goes up, nothing is held any more, so no second release follows.
TEST_F(PointerRouterTest, APointerTakenByAnAdReachesNothingAndLetsGoOfWhatItHeld) {
  draw(kGo, 1, 0, true);
  draw(kGo, 0, 0, true, true);
  EXPECT_THAT(calls(), ElementsAre("gpm.ping 1", "gpm.ping 2"));
  draw(kGo, 0, 1, false, true);
  EXPECT_THAT(calls(), IsEmpty());
}

TEST_F(PointerRouterTest, DraggingASliderSetsItsValueFromThePointerAlongIt) {
  // The slider spans x 100..500 at y 620.
  draw({200.f, 620.f}, 1, 0, true);
  // The pointer is 100 along a slider 400 long, and 100 / 400 = 0.25.
  EXPECT_FLOAT_EQ(scene().find("Manager")->getComponent<Volume>()->level, 0.25f);
  draw({900.f, 400.f}, 0, 0, true);  // held: it follows the pointer anywhere, within its ends
  EXPECT_FLOAT_EQ(scene().find("Canvas/Volume")->getComponent<Slider>()->value(), 1.f);
}

// Both points are 70 from the centre, first to its right and then below it, since y grows
// downwards. The angle comes from the movement around the centre, so the first draw only takes
// hold and the second makes the turn.
TEST_F(PointerRouterTest, DraggingAroundTheWheelTurnsItClockwiseToTheRight) {
  // The wheel's centre is at (1130, 570); from the right of it to below it is a quarter turn clockwise.
  draw({1200.f, 570.f}, 1, 0, true);
  draw({1130.f, 640.f}, 0, 0, true);
  SteeringWheel& wheel = *scene().find("Canvas/Wheel")->getComponent<SteeringWheel>();
  EXPECT_NEAR(wheel.angle(), 90.f, 1e-3f);
  EXPECT_TRUE(wheel.held());
  // The angle is read before this, because a wheel that has been let go winds back towards the
  // centre.
  draw({1130.f, 640.f}, 0, 1, false);
  EXPECT_FALSE(wheel.held());
}

}  // namespace
}  // namespace curbside::test
