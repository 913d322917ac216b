// The window runtime's pieces on a test scene: what is drawn where, and the player's mouse and keys.
#include "app/window/window_session.h"

#include "e2e/window/window_fixture.h"
#include "engine/core/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/steering_wheel.h"

namespace curbside::test {
namespace {

// Window points of the test scene's widgets (its canvas fills the 1280 x 720 window).
constexpr glm::ivec2 kGo{640, 640};
constexpr glm::ivec2 kLocked{940, 640};
constexpr glm::ivec2 kWheelCentre{150, 570};

class WindowSessionTest : public WindowFixture {
 protected:
  void SetUp() override {
    engine->scenes().loadNow("WindowTest");
    frames(3);
  }
};

TEST_F(WindowSessionTest, DrawsTheWorldAndTheWidgetsWhereTheSceneHasThem) {
  const PngProbe shot = screenshot("scene");
  ASSERT_EQ(shot.size(), glm::ivec2(1280, 720));
  EXPECT_GT(shot.spread({0, 0}, {1280, 720}), 0.08f) << "a flat picture";
  // The main camera's sky, the red car body in the middle, the asphalt's grain under it.
  EXPECT_GT(shot.at(60, 120).b, shot.at(60, 120).r + 0.2f);
  EXPECT_TRUE(red(shot.mean({600, 418}, {680, 430})));
  EXPECT_GT(shot.spread({300, 600}, {500, 700}), 0.02f);
  // The mirror shows what its camera sees: its green sky on top, the ground below.
  EXPECT_GT(shot.mean({980, 25}, {1240, 40}).g, 0.5f);
  EXPECT_LT(shot.mean({980, 100}, {1240, 115}).g, 0.5f);
  // The buttons: "Go" orange, "Locked" faded; the title's white text; the wheel's dark rim.
  EXPECT_TRUE(orange(shot.at(kGo.x - 90, kGo.y)));
  EXPECT_LT(brightness(shot.at(kLocked.x - 90, kLocked.y)), brightness(shot.at(kGo.x - 90, kGo.y)) - 0.15f);
  EXPECT_GT(brightness(shot.mean({520, 25}, {760, 55})), brightness(shot.mean({100, 25}, {340, 55})) + 0.05f);
  EXPECT_LT(brightness(shot.at(kWheelCentre.x + 90, kWheelCentre.y + 20)), 0.25f);
}

TEST_F(WindowSessionTest, AButtonLightsUnderTheMouseDarkensWhilePressedAndClicksOnRelease) {
  const float normal = brightness(screenshot("normal").at(kGo.x - 90, kGo.y));
  moveMouse(kGo.x, kGo.y);
  frames();
  const float hovered = brightness(screenshot("hovered").at(kGo.x - 90, kGo.y));
  mouseButton(kGo.x, kGo.y, true);
  frames(2);
  const float pressed = brightness(screenshot("pressed").at(kGo.x - 90, kGo.y));
  EXPECT_GT(hovered, normal + 0.03f);
  EXPECT_LT(pressed, normal - 0.1f);
  Slider& volume = *engine->scenes().find("Canvas/Volume")->getComponent<Slider>();
  EXPECT_FLOAT_EQ(volume.value(), 0.5f);  // bound to the click, not the press
  mouseButton(kGo.x, kGo.y, false);
  frames(2);
  EXPECT_FLOAT_EQ(volume.value(), 1.f);
}

TEST_F(WindowSessionTest, AButtonThatIsNotInteractableIgnoresTheMouse) {
  mouseButton(kLocked.x, kLocked.y, true);
  mouseButton(kLocked.x, kLocked.y, false);
  frames(2);
  EXPECT_FLOAT_EQ(engine->scenes().find("Canvas/Volume")->getComponent<Slider>()->value(), 0.5f);
}

TEST_F(WindowSessionTest, DraggingTheWheelTurnsItAndItIsDrawnTurned) {
  const glm::vec3 topBefore = screenshot("wheel-before").at(kWheelCentre.x, kWheelCentre.y - 95);
  mouseButton(kWheelCentre.x + 80, kWheelCentre.y, true);
  frames();
  moveMouse(kWheelCentre.x, kWheelCentre.y + 80);  // a quarter turn clockwise
  frames(2);
  EXPECT_NEAR(engine->scenes().find("Canvas/Wheel")->getComponent<SteeringWheel>()->angle(), 90.f, 1.f);
  const PngProbe turned = screenshot("wheel-turned");
  // The orange marker left the top of the rim for its right side.
  EXPECT_TRUE(orange(topBefore));
  EXPECT_FALSE(orange(turned.at(kWheelCentre.x, kWheelCentre.y - 95)));
  EXPECT_TRUE(orange(turned.at(kWheelCentre.x + 95, kWheelCentre.y)));
}

TEST_F(WindowSessionTest, KeysReachTheEngineAsTheKeyboardHoldsThem) {
  key(SDL_SCANCODE_W, true);
  frames();
  EXPECT_TRUE(engine->input().keyHeld(Key::W));
  key(SDL_SCANCODE_W, false);
  frames();
  EXPECT_FALSE(engine->input().keyHeld(Key::W));
}

TEST_F(WindowSessionTest, TheWindowsCloseButtonEndsTheRun) {
  EXPECT_TRUE(session->readEvents());
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  EXPECT_FALSE(session->readEvents());
}

}  // namespace
}  // namespace curbside::test
