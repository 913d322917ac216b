#include "engine/physics/bullet/dynamics_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/bullet/body_motion.h"
#include "support/same_bits.h"

namespace curbside::test {
namespace {

constexpr btScalar kStep = 0.02f;

// Boxes dropped in a heap, a ball thrown into it, a kinematic slab moved through its motion state as the physics
// world moves one, and, when `swept`, a small fast ball with a swept-collision threshold shot at a thin wall. Built
// on Bullet's own dynamics world with its default motion states, or on ours with the physics world's. The slab
// slides straight, turns as it slides, slides straight again at its new heading, stands still, and slides on.
class Heap {
 public:
  Heap(bool ours, bool swept) : ours_(ours) {
    world_ = ours ? std::make_unique<DynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &configuration_)
                  : std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &configuration_);
    world_->setGravity(btVector3(0, -9.81f, 0));
    add(0, box(btVector3(20, 0.5f, 20)), btVector3(0, -0.5f, 0));
    add(0, box(btVector3(0.05f, 2, 2)), btVector3(8, 2, 0));  // the thin wall
    for (int i = 0; i < 6; ++i) {
      add(10, box(btVector3(0.4f, 0.3f, 0.5f)), btVector3(0.1f * i, 0.5f + 0.7f * i, 0.05f * i));
    }
    btRigidBody& ball = add(5, own(std::make_unique<btSphereShape>(0.3f)), btVector3(-6, 1, 0));
    ball.setLinearVelocity(btVector3(8, 2, 0.3f));
    slab_ = &add(0, box(btVector3(1, 0.1f, 1)), btVector3(-3, 0.1f, 3));
    slab_->setCollisionFlags(slab_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    slab_->setActivationState(DISABLE_DEACTIVATION);
    if (swept) {
      bullet_ = &add(0.1f, own(std::make_unique<btSphereShape>(0.05f)), btVector3(2, 2, 0));
      bullet_->setLinearVelocity(btVector3(300, 0, 0));
      bullet_->setCcdMotionThreshold(0.05f);
      bullet_->setCcdSweptSphereRadius(0.04f);
    }
  }
  ~Heap() {
    for (auto& body : bodies_) world_->removeRigidBody(body.get());
  }

  void step(int at) {
    const int moving = at < 140 ? at : at < 160 ? 140 : at - 20;
    const btScalar heading = 0.02f * static_cast<btScalar>(std::clamp(at, 50, 100) - 50);
    const btTransform slab(btQuaternion(btVector3(0, 1, 0), heading), btVector3(-3 + 0.03f * moving, 0.1f, 3));
    slab_->getMotionState()->setWorldTransform(slab);
    slab_->setWorldTransform(slab);
    world_->stepSimulation(kStep, 1, kStep);
  }

  const std::vector<std::unique_ptr<btRigidBody>>& bodies() const { return bodies_; }
  DynamicsWorld& ours() { return dynamic_cast<DynamicsWorld&>(*world_); }
  const btRigidBody* bullet() const { return bullet_; }

 private:
  btCollisionShape* box(const btVector3& half) { return own(std::make_unique<btBoxShape>(half)); }
  btCollisionShape* own(std::unique_ptr<btCollisionShape> shape) {
    shapes_.push_back(std::move(shape));
    return shapes_.back().get();
  }
  btRigidBody& add(btScalar mass, btCollisionShape* shape, const btVector3& at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    const btTransform pose(btQuaternion::getIdentity(), at);
    if (ours_) {
      motions_.push_back(std::make_unique<BodyMotion>());
      motions_.back()->setWorldTransform(pose);
    } else {
      motions_.push_back(std::make_unique<btDefaultMotionState>(pose));
    }
    bodies_.push_back(std::make_unique<btRigidBody>(mass, motions_.back().get(), shape, inertia));
    world_->addRigidBody(bodies_.back().get());
    return *bodies_.back();
  }

  bool ours_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btMotionState>> motions_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  btRigidBody* slab_ = nullptr;
  btRigidBody* bullet_ = nullptr;
};

// The physics world's motion state hands back, to the bit, what Bullet's default one does for the same pose: poses
// with zeros of both signs, turned about one axis (whose bases hold zeros) and about a slanted one.
TEST(BodyMotion, HandsBackWhatBulletsDefaultMotionStateDoes) {
  const btScalar negativeZero = -btScalar(0);
  const btTransform poses[] = {
      btTransform::getIdentity(),
      btTransform(btQuaternion(btVector3(0, 1, 0), 0.7f), btVector3(3, negativeZero, -2)),
      btTransform(btQuaternion(btVector3(0, 1, 0), -2.5f), btVector3(negativeZero, 0, negativeZero)),
      btTransform(btMatrix3x3(negativeZero, 1, 0, -1, negativeZero, negativeZero, 0, 0, 1), btVector3(1, 2, 3)),
      btTransform(btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 1.1f), btVector3(-40.5f, 0.25f, 17)),
  };
  for (const btTransform& pose : poses) {
    btDefaultMotionState bullets;
    BodyMotion ours;
    bullets.setWorldTransform(pose);
    ours.setWorldTransform(pose);
    btTransform expected;
    btTransform actual;
    bullets.getWorldTransform(expected);
    ours.getWorldTransform(actual);
    EXPECT_TRUE(sameBits(actual, expected)) << pose.getOrigin().x();
  }
}

class DynamicsWorldSteps : public ::testing::TestWithParam<bool> {};

// Every body takes the same path to the bit as in Bullet's own world, with or without a body that sweeps; the
// sweeping ball is stopped by the thin wall it would otherwise pass through within one step. Sleeping bodies are not
// predicted in our world; the prediction they are asked for matches the one Bullet made for them.
TEST_P(DynamicsWorldSteps, AsBulletsOwnWorld) {
  const bool swept = GetParam();
  Heap bullets(false, swept);
  Heap ours(true, swept);
  for (int at = 0; at < 400; ++at) {
    bullets.step(at);
    ours.step(at);
    for (std::size_t i = 0; i < bullets.bodies().size(); ++i) {
      const btRigidBody& expected = *bullets.bodies()[i];
      const btRigidBody& actual = *ours.bodies()[i];
      ASSERT_TRUE(sameBits(actual.getWorldTransform(), expected.getWorldTransform())) << "body " << i << " step " << at;
      ASSERT_TRUE(sameBits(actual.getLinearVelocity(), expected.getLinearVelocity())) << "body " << i << " step " << at;
      ASSERT_TRUE(sameBits(actual.getAngularVelocity(), expected.getAngularVelocity()))
          << "body " << i << " step " << at;
    }
  }
  if (swept) {
    EXPECT_LT(ours.bullet()->getWorldTransform().getOrigin().x(), 8.f);
  }
  // The heap has fallen asleep; asked for it, a sleeping body's predicted pose is Bullet's to the bit.
  int asleep = 0;
  for (std::size_t i = 0; i < bullets.bodies().size(); ++i) {
    btRigidBody& actual = *ours.bodies()[i];
    if (actual.getActivationState() != ISLAND_SLEEPING || actual.isStaticOrKinematicObject()) continue;
    ++asleep;
    ours.ours().catchUpPrediction(actual);
    EXPECT_TRUE(
        sameBits(actual.getInterpolationWorldTransform(), bullets.bodies()[i]->getInterpolationWorldTransform()))
        << "body " << i;
  }
  EXPECT_GE(asleep, 4);
}

INSTANTIATE_TEST_SUITE_P(Sweeping, DynamicsWorldSteps, ::testing::Values(false, true), [](const auto& info) {
  return info.param ? std::string("ABodySweeps") : std::string("NoneSweeps");
});

}  // namespace
}  // namespace curbside::test
