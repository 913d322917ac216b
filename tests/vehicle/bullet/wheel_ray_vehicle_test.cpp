#include "vehicle/bullet/wheel_ray_vehicle.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/same_bits.h"

namespace curbside::vehicle::test {
namespace {

constexpr btScalar kStep = 0.02f;
constexpr int kWheels = 4;

// A car on a ground with a ramp and a kerb to drive over, so that wheels leave the ground, land, and meet it at an
// angle. The car is Bullet's own raycast vehicle or ours, each casting its rays through the same raycaster.
class Drive {
 public:
  explicit Drive(bool ours) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    addStatic(std::make_unique<btBoxShape>(btVector3(100, 0.5f, 100)),
              btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    addStatic(std::make_unique<btBoxShape>(btVector3(3, 0.5f, 4)),
              btTransform(btQuaternion(btVector3(1, 0, 0), -0.15f), btVector3(0, -0.2f, 14)));
    addStatic(std::make_unique<btBoxShape>(btVector3(6, 0.08f, 0.3f)),
              btTransform(btQuaternion(btVector3(0, 1, 0), 0.4f), btVector3(4, 0.05f, 30)));
    chassisShape_.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.25f, 0)), &lower_);
    chassisShape_.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.85f, -0.2f)), &upper_);
    constexpr btScalar kMass = 1200;
    btVector3 inertia;
    chassisShape_.calculateLocalInertia(kMass, inertia);
    chassis_ = std::make_unique<btRigidBody>(kMass, nullptr, &chassisShape_, inertia);
    chassis_->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.1f), btVector3(0, 0.6f, 0)));
    chassis_->setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(chassis_.get());
    raycaster_ = std::make_unique<WheelRaycaster>(world_, *chassis_);
    const btRaycastVehicle::btVehicleTuning tuning;
    if (ours) {
      vehicle_ = std::make_unique<WheelRayVehicle>(tuning, chassis_.get(), *raycaster_);
    } else {
      vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis_.get(), raycaster_.get());
    }
    vehicle_->setCoordinateSystem(0, 1, 2);
    for (int i = 0; i < kWheels; ++i) {
      const btVector3 mount(i % 2 ? 0.8f : -0.8f, 0.2f, i < 2 ? 1.3f : -1.3f);
      btWheelInfo& wheel =
          vehicle_->addWheel(mount, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.35f, 0.33f, tuning, i < 2);
      wheel.m_suspensionStiffness = 30;
      wheel.m_wheelsDampingCompression = 2.3f;
      wheel.m_wheelsDampingRelaxation = 4.4f;
      wheel.m_frictionSlip = 1.6f;
      wheel.m_rollInfluence = 0.1f;
      wheel.m_maxSuspensionTravelCm = 35;
      wheel.m_maxSuspensionForce = 12000;
    }
    world_.addAction(vehicle_.get());
  }
  ~Drive() {
    world_.removeAction(vehicle_.get());
    world_.removeRigidBody(chassis_.get());
    for (auto& object : statics_) world_.removeCollisionObject(object.get());
  }

  // Full throttle with the wheel swept left and right, then a hard brake, then a coast with the wheel held.
  void step(int at) {
    const bool braking = at >= 300 && at < 360;
    const btScalar steering = at < 300 ? 0.4f * btSin(static_cast<btScalar>(at) * 0.05f) : 0.25f;
    for (int i = 0; i < kWheels; ++i) {
      vehicle_->setSteeringValue(i < 2 ? steering : 0, i);
      vehicle_->applyEngineForce(!braking && at < 300 ? 1500.f : 0.f, i);
      vehicle_->setBrake(braking ? 60.f : 1.f, i);
    }
    world_.stepSimulation(kStep, 1, kStep);
  }

  const btRigidBody& chassis() const { return *chassis_; }
  const btWheelInfo& wheel(int i) const { return vehicle_->getWheelInfo(i); }

 private:
  void addStatic(std::unique_ptr<btCollisionShape> shape, const btTransform& pose) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    object->setWorldTransform(pose);
    world_.addCollisionObject(object.get());
    shapes_.push_back(std::move(shape));
    statics_.push_back(std::move(object));
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  btBoxShape lower_{btVector3(0.9f, 0.3f, 2.2f)};
  btBoxShape upper_{btVector3(0.8f, 0.3f, 1.1f)};
  btCompoundShape chassisShape_;
  std::unique_ptr<btRigidBody> chassis_;
  std::unique_ptr<WheelRaycaster> raycaster_;
  std::unique_ptr<btRaycastVehicle> vehicle_;
};

using curbside::test::sameBits;

// Our vehicle step does what Bullet's does, to the bit: over a ramp, a kerb taken at an angle, a hard brake and a
// coast, the chassis and every wheel are where Bullet's own step puts them.
TEST(WheelRayVehicle, StepsExactlyAsBulletsRaycastVehicle) {
  Drive bullets(false);
  Drive ours(true);
  int airborne = 0;
  for (int at = 0; at < 450; ++at) {
    bullets.step(at);
    ours.step(at);
    const btTransform& expected = bullets.chassis().getWorldTransform();
    const btTransform& actual = ours.chassis().getWorldTransform();
    ASSERT_TRUE(sameBits(actual.getOrigin(), expected.getOrigin())) << "step " << at;
    ASSERT_TRUE(sameBits(actual.getBasis(), expected.getBasis())) << "step " << at;
    ASSERT_TRUE(sameBits(ours.chassis().getLinearVelocity(), bullets.chassis().getLinearVelocity())) << "step " << at;
    ASSERT_TRUE(sameBits(ours.chassis().getAngularVelocity(), bullets.chassis().getAngularVelocity())) << "step " << at;
    for (int i = 0; i < kWheels; ++i) {
      ASSERT_EQ(ours.wheel(i).m_rotation, bullets.wheel(i).m_rotation) << "wheel " << i << " step " << at;
      ASSERT_EQ(ours.wheel(i).m_raycastInfo.m_suspensionLength, bullets.wheel(i).m_raycastInfo.m_suspensionLength)
          << "wheel " << i << " step " << at;
      ASSERT_EQ(ours.wheel(i).m_skidInfo, bullets.wheel(i).m_skidInfo) << "wheel " << i << " step " << at;
      if (!bullets.wheel(i).m_raycastInfo.m_isInContact) ++airborne;
    }
  }
  // The drive had wheels in the air, and the car went somewhere.
  EXPECT_GT(airborne, 0);
  EXPECT_GT(ours.chassis().getWorldTransform().getOrigin().length(), 30.f);
}

}  // namespace
}  // namespace curbside::vehicle::test
