/*
 * Checks that a body's lamps follow the state of the car it refers to. Each test changes the car
 * through keys, a gear change or its indicator state, runs physics steps or frames, then reads the
 * glow of single parts of the body's MeshRenderer.
 */
#include "vehicle/vehicle_lamps.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/register_render_types.h"
#include "vehicle_scene_fixture.h"

namespace curbside::test {
namespace {

using vehicle::IndicatorState;
using vehicle::VehicleLamps;

class VehicleLampsTest : public VehicleSceneFixture {
 protected:
  // The scene in SetUp() names MeshRenderer, so the render types join the vehicle types here.
  void registerTypes(TypeRegistry& types) override {
    VehicleSceneFixture::registerTypes(types);
    registerRenderTypes(types);
  }
  void SetUp() override {
    loadVehicleScene(R"({"name": "body", "id": "body", "components": [
      {"type": "MeshRenderer", "model": "vehicles/saloon"}, {"type": "VehicleLamps", "vehicle": {"ref": "car"}}]})");
  }
  bool glowing(std::size_t part) { return component<MeshRenderer>("body").glow(part) != glm::vec3(0.f); }
  // Lamp states at the frames 0.1, 0.3, 0.5, 0.7 and 0.9 s after the indicator was set, 60 frames a second.
  std::string pattern(std::size_t part, IndicatorState state) {
    car().indicatorState = state;
    std::string seen;
    for (int tenth = 1; tenth <= 9; tenth += 2) {
      // Six frames reach 0.1 s and each further twelve add 0.2 s, so one call runs 54 frames in
      // all.
      step(tenth == 1 ? 6 : 12);
      seen += glowing(part) ? '*' : '.';
    }
    return seen;
  }
};

TEST_F(VehicleLampsTest, TheTailLampsGlowWhileBrakingAndTheReverseLampsInReverse) {
  step(2);
  EXPECT_FALSE(glowing(VehicleLamps::kTailLamps));
  EXPECT_FALSE(glowing(VehicleLamps::kReverseLamps));
  engine().input().press(Key::Space);
  // The physics steps bring the key to the car's brake, and the frame after them lets the lamps
  // show it.
  physicsSteps(2);
  step(1);
  EXPECT_GT(car().brake(), 0.f);
  EXPECT_TRUE(glowing(VehicleLamps::kTailLamps));
  engine().input().release(Key::Space);
  physicsSteps(2);
  step(1);
  EXPECT_FALSE(glowing(VehicleLamps::kTailLamps));
  car().startGearChange(-1);
  // One second of frames lets the gear change finish before the gear is asserted.
  step(60);
  ASSERT_EQ(car().currentGear(), -1);
  EXPECT_TRUE(glowing(VehicleLamps::kReverseLamps));
  EXPECT_FALSE(glowing(VehicleLamps::kTailLamps));
}

TEST_F(VehicleLampsTest, EachSidesIndicatorsBlinkAndTheHazardLightsBlinkBoth) {
  EXPECT_EQ(pattern(VehicleLamps::kLeftIndicators, IndicatorState::Left), "**..*");
  EXPECT_EQ(pattern(VehicleLamps::kRightIndicators, IndicatorState::Left), ".....");
  car().indicatorState = IndicatorState::Off;
  // A frame with the indicators off ends the left blinking, so the hazard pattern is timed from a
  // fresh start.
  step(1);
  EXPECT_EQ(pattern(VehicleLamps::kRightIndicators, IndicatorState::All), "**..*");
  // pattern() watches one part only, so both sides are compared here in the same frame, 0.9 s into
  // the blink.
  EXPECT_EQ(glowing(VehicleLamps::kLeftIndicators), glowing(VehicleLamps::kRightIndicators));
  EXPECT_EQ(pattern(VehicleLamps::kLeftIndicators, IndicatorState::Off), ".....");
}

}  // namespace
}  // namespace curbside::test
