#include "vehicle/bullet/vehicle_rig.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "vehicle_scene_fixture.h"

namespace curbside::test {
namespace {

class VehicleRigTest : public VehicleSceneFixture {};

// A rig shows its wheels before the vehicle's first step has cast a ray: each hangs at the suspension's rest length
// below its mount, under its corner of the vehicle, not wherever the new wheel's memory put it.
TEST_F(VehicleRigTest, WheelsShownBeforeTheFirstStepHangAtTheirRestLength) {
  loadScene("Rig", R"({"objects": [{"name": "car", "position": [3, 2, -4], "components": [
      {"type": "RigidBody", "centerOfMass": [0, 0.5, 0]}, {"type": "BoxCollider", "size": [1.8, 0.7, 4.2]}]}]})");
  RigidBody& body = *object("car").getComponent<RigidBody>();
  vehicle::VehicleDefinition definition;
  const vehicle::VehicleRig rig(PhysicsWorld::of(engine()).bullet(), body, definition);
  ASSERT_EQ(rig.wheelCount(), static_cast<int>(definition.wheels.size()));
  for (int i = 0; i < rig.wheelCount(); ++i) {
    SCOPED_TRACE(i);
    const glm::vec3 mount = glm::vec3(3, 2, -4) + definition.wheels[static_cast<std::size_t>(i)].position;
    const glm::vec3 shown = rig.wheelPose(i).position;
    EXPECT_NEAR(shown.x, mount.x, 1e-3f);
    EXPECT_NEAR(shown.z, mount.z, 1e-3f);
    EXPECT_NEAR(shown.y, mount.y - definition.suspensionRestLength, 1e-3f);
  }
}

}  // namespace
}  // namespace curbside::test
