/*
 * Runs through the cockpit sequence of a level and checks what each step changes: fastening the
 * belt, starting the engine, and the hand-over to the driver one second of game time later. The
 * tests send named operations to the scene, run frames where a result needs time, then read
 * panels, sounds, score and vehicle fields. The rest covers a pause within that second, gear
 * hints, control schemes, the pedal pair and closing the first-level hint at different moments.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_play_manager.h"
#include "gameplay_scene_fixture.h"
#include "vehicle/replay_recorder.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::game::test {
namespace {

class CockpitTest : public GameplaySceneFixture {
 protected:
  bool playing(const std::string& sound) { return on<AudioSource>("Sounds/" + sound).isPlaying(); }
  vehicle::VehicleController& car() { return on<vehicle::VehicleController>("Vehicles/Car1"); }
  // This pitch serves as the sign that the hand-over has run. The comparison has no tolerance, so
  // it holds as long as the hand-over assigns this very literal rather than a computed value.
  bool engineStartedRan() { return car().minEngineSoundPitch == 0.47f; }
  Animator& gearHints() { return on<Animator>("Canvas/GearTransmission"); }
};

TEST_F(CockpitTest, BeltThenEngineScoresTwentyAndHandsTheVehicleToTheDriverASecondLater) {
  startLevel(1, 3);
  ASSERT_TRUE(playing("CarAlarm"));

  press("seatBeltFunction");
  EXPECT_EQ(gpm().score, 10);
  EXPECT_FALSE(active("Canvas/SeatBelt"));
  EXPECT_FALSE(playing("CarAlarm"));
  EXPECT_TRUE(playing("SeatBelt"));
  EXPECT_TRUE(active("Canvas/Engine"));

  press("startEngine");
  EXPECT_EQ(gpm().score, 20);
  EXPECT_FALSE(active("Canvas/Engine"));
  EXPECT_TRUE(playing("EngineStart"));
  EXPECT_TRUE(active("Canvas/GearTransmission"));
  EXPECT_TRUE(on<RigidBody>("Vehicles/Car1").isKinematic());
  step(1, kStep);
  EXPECT_EQ(on<Text>("Canvas/ScoreBoard").text, "20");

  // Switched off by hand, so that finding it on later proves the hand-over itself enabled input.
  car().acceptsDriverInput = false;
  run(0.9, kStep);
  EXPECT_FALSE(engineStartedRan());
  run(0.1, kStep);
  ASSERT_TRUE(engineStartedRan());
  EXPECT_FLOAT_EQ(car().minEngineSoundVolume, 0.05f);
  EXPECT_TRUE(car().acceptsDriverInput);
  EXPECT_TRUE(on<vehicle::ReplayRecorder>("Vehicles/Car1").recording());
}

struct HintCase {
  const char* name;
  int mode;
  int level;
  bool drive;
  bool reverse;
};

class CockpitHintTest : public CockpitTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(CockpitHintTest, EngineStartHintsTheFirstGearOfAParkingLevel) {
  startLevel(GetParam().mode, GetParam().level);
  // The belt is left unfastened here, so the hints must not depend on it.
  press("startEngine");
  EXPECT_EQ(gearHints().getBool("isDrive"), GetParam().drive);
  EXPECT_EQ(gearHints().getBool("isReverse"), GetParam().reverse);
}

// Levels 2 and 7 of mode 1 begin in reverse and level 8 in drive. Level 7 of mode 2 gives no hint,
// which shows that the mode counts as well as the level.
INSTANTIATE_TEST_SUITE_P(Levels, CockpitHintTest,
                         ::testing::Values(HintCase{"Parking7StartsBackwards", 1, 7, false, true},
                                           HintCase{"Parking2StartsBackwards", 1, 2, false, true},
                                           HintCase{"Parking8", 1, 8, true, false},
                                           HintCase{"SchoolHintsNothing", 2, 7, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CockpitTest, PauseBetweenEngineStartAndControlHoldsTheHandOverUntilResume) {
  startLevel(1, 3);
  press("startEngine");
  run(0.5, kStep);

  press("pauseGame");
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 0.f);
  EXPECT_TRUE(active("Panels/Pause"));
  EXPECT_TRUE(playing("Click"));
  run(3.0, kStep);
  EXPECT_FALSE(engineStartedRan());

  press("resumeGame");
  EXPECT_FLOAT_EQ(engine().clock().timeScale(), 1.f);
  EXPECT_FALSE(active("Panels/Pause"));
  // Game time so far is 0.5 s before the pause and 0.4 s after it, 0.9 s in all; the 3 s spent
  // paused must not count. The next 0.12 s brings it to 1.02 s, past the one-second delay.
  run(0.4, kStep);
  EXPECT_FALSE(engineStartedRan());
  run(0.12, kStep);
  EXPECT_TRUE(engineStartedRan());
}

TEST_F(CockpitTest, ChangeControlsAlternatesSchemesAndTheButtonShowsTheOtherOne) {
  startLevel(1, 3);  // the start-up's own call selected the touch buttons
  struct Press {
    vehicle::ControlScheme scheme;
    const char* sprite;
  };
  // Two presses make a full cycle back to the scheme chosen at start-up. The icon names the scheme
  // the next press would select, so steering with the wheel shows the touch buttons.
  const Press presses[] = {{vehicle::ControlScheme::SteeringWheel, "touch_buttons_icon"},
                           {vehicle::ControlScheme::TouchButtons, "steering_wheel_icon"}};
  for (const Press& expected : presses) {
    press("changeControls");
    EXPECT_EQ(vehicle::VehicleSystem::of(engine()).controlScheme(), expected.scheme);
    EXPECT_EQ(on<Image>("Canvas/ChangeControls").sprite, expected.sprite);
  }
  EXPECT_TRUE(gpm().steeringCheck);
}

TEST_F(CockpitTest, PedalPairFollowsReverseCheckAtEachPhysicsStep) {
  startLevel(1, 3);
  EXPECT_TRUE(active("Canvas/Drive"));
  EXPECT_TRUE(active("Canvas/Race"));
  EXPECT_FALSE(active("Canvas/Reverse"));
  EXPECT_FALSE(active("Canvas/Brake"));
  press("toggleReverse");
  // The pedals are read after this step because they follow the toggle then; drive and reverse
  // must swap as whole pairs.
  step(1, kStep);
  EXPECT_FALSE(active("Canvas/Drive"));
  EXPECT_FALSE(active("Canvas/Race"));
  EXPECT_TRUE(active("Canvas/Reverse"));
  EXPECT_TRUE(active("Canvas/Brake"));
}

// The first-level hint can be closed before, between or after the belt and the engine: whichever the player does
// first, the step still to come stays on the display and the gear selector ends up in reach.
struct TutorialOrder {
  const char* name;
  const char* steps[3];
};

class TutorialOrderTest : public CockpitTest, public ::testing::WithParamInterface<TutorialOrder> {};

TEST_P(TutorialOrderTest, ClosingTheHintNeverHidesAStepStillToCome) {
  startLevel(1, 1);
  ASSERT_TRUE(active("Canvas/TutorialDialog"));
  for (const char* operation : GetParam().steps) {
    press(operation);
    // Progress is read from the display: a hidden belt button means belted, and a visible gear
    // selector means the engine has started. The engine button belongs on screen only between the
    // two, so with the hint closed first it must stay hidden until the belt is fastened.
    const bool belted = !active("Canvas/SeatBelt");
    const bool started = active("Canvas/GearTransmission");
    EXPECT_EQ(active("Canvas/Engine"), belted && !started) << "after " << operation;
  }
  EXPECT_FALSE(active("Canvas/TutorialDialog"));
  EXPECT_TRUE(active("Canvas/GearTransmission"));
  EXPECT_EQ(gpm().score, 20);
}

INSTANTIATE_TEST_SUITE_P(Orders, TutorialOrderTest,
                         ::testing::Values(TutorialOrder{"OkFirst", {"tutorialEnd", "seatBeltFunction", "startEngine"}},
                                           TutorialOrder{"OkBetween",
                                                         {"seatBeltFunction", "tutorialEnd", "startEngine"}},
                                           TutorialOrder{"OkLast", {"seatBeltFunction", "startEngine", "tutorialEnd"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CockpitTest, MusicNameHidesItsObject) {
  startLevel(1, 1);
  press("music1");
  EXPECT_FALSE(active("Canvas/MusicName"));
}

}  // namespace
}  // namespace curbside::game::test
