/*
 * Checks that a vehicle's engine and skid loops follow its state. The fixture loads a car and two
 * looping sources, then connects them through a VehicleSounds on the car. Tests drive with keys
 * and read the sources after physics steps, while the last one calls skidLevel() directly, without
 * a scene.
 */
#include "vehicle/vehicle_sounds.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_synth.h"
#include "engine/audio/register_audio_types.h"
#include "vehicle/vehicle_system.h"
#include "vehicle_scene_fixture.h"

namespace curbside::test {
namespace {

using vehicle::VehicleSounds;

class VehicleSoundsTest : public VehicleSceneFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    VehicleSceneFixture::registerTypes(types);
    registerAudioTypes(types);
  }
  void SetUp() override {
    // The clips go in before the load, since the scene's sources refer to them by name.
    addSynthesisedClips(AudioSystem::of(engine()).clips());
    loadVehicleScene(R"({"name": "Sounds", "components": [
        {"type": "AudioSource", "id": "engineLoop", "clip": "engine", "loop": true}],
      "children": [{"name": "Skid", "components": [
        {"type": "AudioSource", "id": "skidLoop", "clip": "skid", "loop": true}]}]})");
    object("car").addComponent<VehicleSounds>();
    // VehicleSounds gets pointers to the scene's own sources, the same ones engineLoop() and
    // skidLoop() return to the tests.
    sounds().engineSound = &component<AudioSource>("Sounds");
    sounds().skidSound = &component<AudioSource>("Sounds/Skid");
    physicsSteps(25);
  }
  VehicleSounds& sounds() { return component<VehicleSounds>("car"); }
  AudioSource& engineLoop() { return component<AudioSource>("Sounds"); }
  AudioSource& skidLoop() { return component<AudioSource>("Sounds/Skid"); }
};

TEST_F(VehicleSoundsTest, TheEngineLoopFollowsTheRevsAndStopsWithTheEngine) {
  ASSERT_TRUE(engineLoop().isPlaying());
  const float idlePitch = engineLoop().pitch();
  EXPECT_FLOAT_EQ(idlePitch, car().enginePitch());
  EXPECT_FLOAT_EQ(engineLoop().volume(), car().engineVolume());
  holdKey(Key::Up, 2.0);
  // holdKey() has let go of the key, so it is pressed again to sample the pitch under throttle.
  engine().input().press(Key::Up);
  physicsSteps(1);
  EXPECT_GT(engineLoop().pitch(), idlePitch + 0.1f) << "revs up under throttle";
  EXPECT_FLOAT_EQ(engineLoop().pitch(), car().enginePitch());
  engine().input().release(Key::Up);
  car().stopEngine();
  physicsSteps(1);
  EXPECT_FALSE(engineLoop().isPlaying());
}

TEST_F(VehicleSoundsTest, OnlyThePlayersVehicleIsHeard) {
  // The engine is left running, so the silence comes from the car no longer being the player's.
  vehicle::VehicleSystem::of(engine()).deregisterPlayerVehicle();
  physicsSteps(1);
  EXPECT_FALSE(engineLoop().isPlaying());
  EXPECT_FALSE(skidLoop().isPlaying());
}

TEST_F(VehicleSoundsTest, HardBrakingAtSpeedSkids) {
  holdKey(Key::Up, 3.0);
  // Guards the braking check: a car that had not gained speed would fail here instead of looking
  // like a missing skid.
  ASSERT_GT(car().speed(), 20.f);
  EXPECT_FALSE(skidLoop().isPlaying());
  engine().input().press(Key::Space);
  physicsSteps(2);
  EXPECT_TRUE(skidLoop().isPlaying());
  EXPECT_GT(skidLoop().volume(), 0.9f);
  // Space stays down throughout, so it is the lost speed that ends the skid, not a released brake.
  physicsSteps(stepsIn(4.0));  // stopped
  EXPECT_FALSE(skidLoop().isPlaying());
}

struct SkidCase {
  float brake, along, across, level;
};

TEST(VehicleSoundsLevel, BrakingCountsFromTheSkidSpeedAndSlidingGrowsWithTheSpeedAcross) {
  VehicleSounds sounds;  // skid from 12 km/h; sliding from 4 km/h across, full at 12
  // Signs are ignored: -20 along at half brake gives 0.5, and -20 across gives the full 1. Between
  // the limits sliding is linear, so 8 km/h across gives (8 - 4) / (12 - 4) = 0.5, while 3 is
  // below the start and gives 0. Full brake at 10 km/h gives 0 because it is under the skid speed
  // of 12.
  const SkidCase cases[] = {{1.f, 30.f, 0.f, 1.f}, {1.f, 10.f, 0.f, 0.f},  {0.5f, -20.f, 0.f, 0.5f},
                            {0.f, 30.f, 3.f, 0.f}, {0.f, 30.f, 8.f, 0.5f}, {0.f, 30.f, -20.f, 1.f}};
  for (const SkidCase& c : cases) {
    EXPECT_FLOAT_EQ(sounds.skidLevel(c.brake, c.along, c.across), c.level)
        << c.brake << " brake, " << c.along << " along, " << c.across << " across";
  }
}

}  // namespace
}  // namespace curbside::test
