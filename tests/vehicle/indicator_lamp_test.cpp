/*
 * Checks that indicator lamps blink with the player vehicle's indicatorState and that the relay
 * sound follows them. The tests set the state on the car, step frames and read the lamp's lit flag
 * and whether its light object is active. A lamp is on for 0.4 s and off for 0.4 s of scaled time,
 * starting when the state is set, so the frame counts between reads matter.
 */
#include "vehicle/indicator_lamp.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_synth.h"
#include "engine/audio/register_audio_types.h"
#include "vehicle/vehicle_system.h"
#include "vehicle_scene_fixture.h"

namespace curbside::test {
namespace {

using vehicle::IndicatorLamp;
using vehicle::IndicatorState;

// The lights start inactive, so a light that shows was switched on by its lamp.
constexpr const char* kLamps = R"({"name": "dash", "children": [
  {"name": "left", "components": [{"type": "IndicatorLamp", "side": 0, "light": {"ref": "leftLight"}}],
   "children": [{"name": "light", "id": "leftLight", "active": false}]},
  {"name": "right", "components": [{"type": "IndicatorLamp", "side": 1, "light": {"ref": "rightLight"}}],
   "children": [{"name": "light", "id": "rightLight", "active": false}]}]})";

class IndicatorLampTest : public VehicleSceneFixture {
 protected:
  void SetUp() override { loadVehicleScene(kLamps); }
  bool lit(const std::string& side) { return component<IndicatorLamp>("dash/" + side).lit(); }
  bool shown(const std::string& side) { return object("dash/" + side + "/light").activeSelf(); }
  // Lamp states at the frames 0.1, 0.3, 0.5, 0.7 and 0.9 s after `state` was set, 60 frames a second.
  std::string pattern(const std::string& side, IndicatorState state) {
    car().indicatorState = state;
    std::string seen;
    for (int tenth = 1; tenth <= 9; tenth += 2) {
      // Six frames are 0.1 s and twelve are 0.2 s, which keeps the reads 0.1 s away from the
      // changes at 0.4 and 0.8 s; a blinking lamp therefore reads **..*.
      step(tenth == 1 ? 6 : 12);
      seen += lit(side) ? '*' : '.';
      EXPECT_EQ(shown(side), lit(side));
    }
    return seen;
  }
};

TEST_F(IndicatorLampTest, BlinksForItsSideAndForTheHazardLights) {
  EXPECT_EQ(pattern("left", IndicatorState::Left), "**..*");
  EXPECT_EQ(pattern("right", IndicatorState::Left), ".....");
  // A frame of Off ends the running blink, so the hazard lights begin a new cycle with their on
  // phase.
  car().indicatorState = IndicatorState::Off;
  step(1);
  EXPECT_EQ(pattern("right", IndicatorState::All), "**..*");
  EXPECT_EQ(lit("left"), lit("right"));  // hazard lamps blink together
  EXPECT_EQ(pattern("left", IndicatorState::Off), ".....");
  EXPECT_FALSE(shown("right"));
}

TEST_F(IndicatorLampTest, StaysDarkWithoutAPlayerVehicle) {
  car().indicatorState = IndicatorState::All;
  // The car stays in the scene with its hazard lights set; just its registration goes, and the
  // lamps must follow that.
  vehicle::VehicleSystem::of(engine()).deregisterPlayerVehicle();
  step(10);
  EXPECT_FALSE(lit("left"));
  EXPECT_FALSE(lit("right"));
}

TEST_F(IndicatorLampTest, StandsStillWhilePaused) {
  car().indicatorState = IndicatorState::Left;
  step(6);
  ASSERT_TRUE(lit("left"));
  engine().clock().setTimeScale(0.f);
  // If the pause were ignored, these 2 s would bring the blink to 2.1 s, which is 0.5 s into a 0.8
  // s cycle and dark.
  step(120);
  EXPECT_TRUE(lit("left"));
}

class IndicatorTickTest : public VehicleSceneFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    VehicleSceneFixture::registerTypes(types);
    registerAudioTypes(types);
  }
};

TEST_F(IndicatorTickTest, TheRelayTicksAtEachChangeOfTheLampAndIsQuietWhenOff) {
  // The scene's AudioSource names the clip "tick", so the clips are added before the load.
  addSynthesisedClips(AudioSystem::of(engine()).clips());
  loadVehicleScene(R"({"name": "lamp", "components": [{"type": "IndicatorLamp", "side": 0,
    "tick": {"ref": "tick"}}, {"type": "AudioSource", "id": "tick", "clip": "tick"}]})");
  AudioSource& tick = component<AudioSource>("lamp");
  int ticks = 0;
  auto countFor = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // Comparing the lamp around a single frame catches a change in the very frame it happens,
      // where the sound must already be playing.
      const bool before = component<IndicatorLamp>("lamp").lit();
      step(1);
      if (component<IndicatorLamp>("lamp").lit() != before) {
        EXPECT_TRUE(tick.isPlaying());
        ++ticks;
      }
    }
  };
  // A second with the indicator off comes first, to show that a dark lamp makes no sound.
  countFor(60);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(tick.isPlaying());
  car().indicatorState = IndicatorState::Left;
  countFor(96);  // 1.6 s at 60 frames a second: on, off, on, off at 0, 0.4, 0.8, 1.2 s
  EXPECT_EQ(ticks, 4);
}

}  // namespace
}  // namespace curbside::test
