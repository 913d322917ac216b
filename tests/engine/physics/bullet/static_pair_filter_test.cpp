#include "engine/physics/bullet/static_pair_filter.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics/bullet/contact_tracker.h"
#include "engine/physics/bullet/pair_dispatcher.h"
#include "support/same_bits.h"

namespace curbside::test {
namespace {

constexpr btScalar kStep = 0.02f;

// One world of a static compound (a ground and a field of boxes, some turned) and bodies thrown across it: a
// compound body, a box, a sphere and a cylinder that fly, land, bounce off the boxes and slide, and one dropped from
// high above that falls for a long while first. A tall pillar in a far corner makes the compound's bounds reach up to
// the dropped body. Built the same way with Bullet's own dispatcher or with the
// physics world's, which leaves pairs out through the filter.
class ThrownBodies {
 public:
  explicit ThrownBodies(bool filtered) {
    if (filtered) {
      auto dispatcher = std::make_unique<PairDispatcher>(configuration_, tracker_);
      filter_ = &dispatcher->staticPairs();
      dispatcher_ = std::move(dispatcher);
    } else {
      dispatcher_ = std::make_unique<btCollisionDispatcher>(&configuration_);
    }
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), &broadphase_, &solver_, &configuration_);
    world_->setGravity(btVector3(0, -9.81f, 0));
    buildStatics();
    throwBody(compoundBody(), btVector3(-12, 1.5f, -3), btVector3(9, 4, 2), btVector3(0, 2, 1));
    throwBody(own(std::make_unique<btBoxShape>(btVector3(0.4f, 0.3f, 0.6f))), btVector3(10, 3, 4), btVector3(-7, 2, -3),
              btVector3(3, 0, 0));
    throwBody(own(std::make_unique<btSphereShape>(0.5f)), btVector3(0, 2, -12), btVector3(1, 6, 11),
              btVector3(0, 0, 0));
    throwBody(own(std::make_unique<btCylinderShape>(btVector3(0.4f, 0.5f, 0.4f))), btVector3(4, 6, 9),
              btVector3(-2, 0, -8), btVector3(1, 1, 0));
    falling_ = throwBody(compoundBody(), btVector3(25, 12, 25), btVector3(0, 0, 0), btVector3(0, 0, 0));
  }
  ~ThrownBodies() {
    for (auto& body : bodies_) world_->removeRigidBody(body.get());
    world_->removeCollisionObject(&statics_);
  }

  void step() { world_->stepSimulation(kStep, 1, kStep); }

  // A box of the field moves into the way of the falling body, as a static collider that code moves does.
  void moveBox() {
    compound_->updateChildTransform(kMovedBox,
                                    btTransform(btQuaternion(btVector3(0, 1, 0), 0.7f), btVector3(25, 7.2f, 25.5f)));
    world_->updateSingleAabb(&statics_);
    if (filter_) filter_->watch(&statics_);
  }

  const std::vector<std::unique_ptr<btRigidBody>>& bodies() const { return bodies_; }
  // Whether Bullet has made a collision algorithm for the pair of the falling body and the static compound.
  bool fallingPairProcessed() {
    const btBroadphasePair* pair = broadphase_.getOverlappingPairCache()->findPair(falling_->getBroadphaseHandle(),
                                                                                   statics_.getBroadphaseHandle());
    return pair && pair->m_algorithm;
  }

 private:
  static constexpr int kMovedBox = 5;

  void buildStatics() {
    compound_ = std::make_unique<btCompoundShape>(true);
    compound_->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)),
                             own(std::make_unique<btBoxShape>(btVector3(40, 0.5f, 40))));
    compound_->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(-30, 7, -30)),
                             own(std::make_unique<btBoxShape>(btVector3(1, 7, 1))));
    for (int i = 0; i < 24; ++i) {
      const btVector3 at(static_cast<btScalar>(i % 6) * 4.f - 10.f, 0.8f, static_cast<btScalar>(i / 6) * 5.f - 7.f);
      compound_->addChildShape(btTransform(btQuaternion(btVector3(0, 1, 0), 0.3f * static_cast<btScalar>(i % 3)), at),
                               own(std::make_unique<btBoxShape>(btVector3(0.6f, 0.8f, 0.6f))));
    }
    statics_.setCollisionShape(compound_.get());
    statics_.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    world_->addCollisionObject(&statics_);
    statics_.forceActivationState(ISLAND_SLEEPING);
    if (filter_) filter_->watch(&statics_);
  }

  btCollisionShape* compoundBody() {
    auto shape = std::make_unique<btCompoundShape>(true);
    shape->addChildShape(btTransform::getIdentity(), own(std::make_unique<btBoxShape>(btVector3(0.9f, 0.35f, 2.1f))));
    shape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.6f, -0.2f)),
                         own(std::make_unique<btBoxShape>(btVector3(0.8f, 0.25f, 1.1f))));
    return own(std::move(shape));
  }

  btRigidBody* throwBody(btCollisionShape* shape, const btVector3& at, const btVector3& velocity,
                         const btVector3& spin) {
    constexpr btScalar kMass = 50;
    btVector3 inertia;
    shape->calculateLocalInertia(kMass, inertia);
    auto body = std::make_unique<btRigidBody>(kMass, nullptr, shape, inertia);
    body->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.4f), at));
    body->setLinearVelocity(velocity);
    body->setAngularVelocity(spin);
    body->setActivationState(DISABLE_DEACTIVATION);
    world_->addRigidBody(body.get());
    bodies_.push_back(std::move(body));
    return bodies_.back().get();
  }

  btCollisionShape* own(std::unique_ptr<btCollisionShape> shape) {
    shapes_.push_back(std::move(shape));
    return shapes_.back().get();
  }

  ContactTracker tracker_;
  btDefaultCollisionConfiguration configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  StaticPairFilter* filter_ = nullptr;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::unique_ptr<btCompoundShape> compound_;
  btCollisionObject statics_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  btRigidBody* falling_ = nullptr;
};

// Leaving out the pairs that Bullet would process to no effect changes nothing: every body takes the same path to
// the bit, through flight, landing, bouncing off boxes, sliding and a box that moves into the way.
TEST(StaticPairFilter, BodiesMoveExactlyAsWithBulletsOwnDispatch) {
  ThrownBodies plain(false);
  ThrownBodies filtered(true);
  for (int step = 0; step < 400; ++step) {
    if (step == 40) {
      plain.moveBox();
      filtered.moveBox();
    }
    plain.step();
    filtered.step();
    for (std::size_t i = 0; i < plain.bodies().size(); ++i) {
      const btRigidBody& expected = *plain.bodies()[i];
      const btRigidBody& actual = *filtered.bodies()[i];
      ASSERT_TRUE(sameBits(actual.getWorldTransform(), expected.getWorldTransform()))
          << "body " << i << " step " << step;
      ASSERT_TRUE(sameBits(actual.getLinearVelocity(), expected.getLinearVelocity()))
          << "body " << i << " step " << step;
      ASSERT_TRUE(sameBits(actual.getAngularVelocity(), expected.getAngularVelocity()))
          << "body " << i << " step " << step;
    }
  }
}

// The body falling from high above is inside the compound's bounds but far from every child of it for many steps:
// Bullet makes and runs its pair with the compound every step, the filter leaves it out until the body comes near
// the ground.
TEST(StaticPairFilter, APairFarFromEverythingStaticIsLeftOut) {
  ThrownBodies plain(false);
  ThrownBodies filtered(true);
  for (int step = 0; step < 45; ++step) {
    plain.step();
    filtered.step();
  }
  EXPECT_TRUE(plain.fallingPairProcessed());
  EXPECT_FALSE(filtered.fallingPairProcessed());
  for (int step = 0; step < 200; ++step) filtered.step();
  EXPECT_TRUE(filtered.fallingPairProcessed());
}

}  // namespace
}  // namespace curbside::test
