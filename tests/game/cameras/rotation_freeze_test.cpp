#include "game/cameras/rotation_freeze.h"

#include <gtest/gtest.h>

#include "camera_fixture.h"
#include "engine/physics/rigid_body.h"

namespace curbside::game {
namespace {

class RotationFreezeTest : public CameraFixture {
 protected:
  RigidBody& loadBody(bool enabled) {
    loadObjects(
        {{{"name", "camera"}, {"components", {{{"type", "RigidBody"}, {"useGravity", false}, {"enabled", enabled}}}}}});
    return component<RigidBody>("camera");
  }
  static bool frozen(const RigidBody& body) {
    return body.freezeRotationX && body.freezeRotationY && body.freezeRotationZ;
  }
};

// The flags are read when a body enters the physics world: a body already in it goes out and back in, which is seen
// in its velocity being cleared.
TEST_F(RotationFreezeTest, ABodyInThePhysicsWorldReentersWithItsFlags) {
  RigidBody& body = loadBody(true);
  body.setVelocity({1.f, 2.f, 3.f});
  ASSERT_EQ(body.velocity(), glm::vec3(1.f, 2.f, 3.f));
  freezeRotation(object("camera"));
  EXPECT_TRUE(frozen(body));
  EXPECT_TRUE(body.isActiveAndEnabled());
  EXPECT_EQ(body.velocity(), glm::vec3(0.f));
}

TEST_F(RotationFreezeTest, ADisabledBodyOnlyTakesTheFlags) {
  RigidBody& body = loadBody(false);
  freezeRotation(object("camera"));
  EXPECT_TRUE(frozen(body));
  EXPECT_FALSE(body.enabled());
}

TEST_F(RotationFreezeTest, AnObjectWithoutABodyIsLeftAlone) {
  loadObjects({{{"name", "camera"}, {"position", {1, 2, 3}}}});
  freezeRotation(object("camera"));
  EXPECT_EQ(object("camera").getComponent<RigidBody>(), nullptr);
}

}  // namespace
}  // namespace curbside::game
