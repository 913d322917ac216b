#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/physics/bullet/ray_query.h"

namespace curbside::test {
namespace {

constexpr int kSolid = 1;
constexpr int kOther = 2;

// A small world of every kind of thing a wheel ray meets: a static compound of boxes (one turned), a plain box, a
// sphere, a cylinder (Bullet's own ray test), a compound body, something of another group and the caster itself.
// A second static compound stands unturned at the world's origin, as the physics world's static geometry does.
// One object keeps moving while the broadphase runs, so that both of its trees hold proxies.
class RayBatchWorld : public ::testing::Test {
 protected:
  RayBatchWorld() {
    world_.setForceUpdateAllAabbs(false);
    auto ground = std::make_unique<btCompoundShape>();
    for (int i = 0; i < 6; ++i) {
      btTransform pose(btQuaternion(btVector3(0, 1, 0), i == 3 ? 0.4f : 0.f), btVector3(i * 3.f - 8.f, 0, 0));
      ground->addChildShape(pose, own(std::make_unique<btBoxShape>(btVector3(1.6f, 0.5f + 0.1f * i, 4.f))));
    }
    add(std::move(ground), btVector3(0, -0.5f, 0), kSolid);
    add(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)), btVector3(2, 1, 1), kSolid);
    add(std::make_unique<btSphereShape>(0.6f), btVector3(-3, 1, -1), kSolid);
    add(std::make_unique<btCylinderShape>(btVector3(0.4f, 0.8f, 0.4f)), btVector3(0, 1, 2), kSolid);
    auto body = std::make_unique<btCompoundShape>();
    body->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0, 0)),
                        own(std::make_unique<btBoxShape>(btVector3(0.9f, 0.3f, 2.f))));
    body->addChildShape(btTransform(btQuaternion(btVector3(1, 0, 0), 0.3f), btVector3(0, 0.5f, -0.2f)),
                        own(std::make_unique<btBoxShape>(btVector3(0.8f, 0.25f, 1.1f))));
    moving_ = add(std::move(body), btVector3(5, 1.2f, -2), kSolid);
    add(std::make_unique<btBoxShape>(btVector3(2, 2, 2)), btVector3(-6, 1, 2), kOther);
    caster_ = add(std::make_unique<btBoxShape>(btVector3(1, 0.5f, 2)), btVector3(0, 2, -1), kSolid);
    auto slabs = std::make_unique<btCompoundShape>();
    slabs->addChildShape(btTransform(btQuaternion(btVector3(0, 1, 0), 0.5f), btVector3(7, 0.2f, -2)),
                         own(std::make_unique<btBoxShape>(btVector3(1, 0.3f, 0.8f))));
    slabs->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(8.5f, 0.6f, 2)),
                         own(std::make_unique<btBoxShape>(btVector3(0.6f, 0.6f, 0.6f))));
    add(std::move(slabs), btVector3(0, 0, 0), kSolid, btQuaternion::getIdentity());
    for (int step = 0; step < 8; ++step) {
      moving_->getWorldTransform().setOrigin(btVector3(5, 1.2f, -2.f + 0.05f * step));
      world_.updateSingleAabb(moving_);
      world_.performDiscreteCollisionDetection();
    }
  }
  ~RayBatchWorld() override {
    for (auto& object : objects_) world_.removeCollisionObject(object.get());
  }

  btCollisionObject* add(std::unique_ptr<btCollisionShape> shape, const btVector3& at, int group,
                         const btQuaternion& turn = btQuaternion(btVector3(0, 1, 0), 0.2f)) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(own(std::move(shape)));
    object->setWorldTransform(btTransform(turn, at));
    object->setActivationState(ISLAND_SLEEPING);  // resting: the broadphase moves it to its tree of resting proxies
    world_.addCollisionObject(object.get(), group, -1);
    objects_.push_back(std::move(object));
    return objects_.back().get();
  }
  btCollisionShape* own(std::unique_ptr<btCollisionShape> shape) {
    shapes_.push_back(std::move(shape));
    return shapes_.back().get();
  }

  RayQuery query(const btVector3& from, const btVector3& to) const {
    RayQuery query;
    query.from = from;
    query.to = to;
    query.groups = kSolid;
    query.ignore = caster_;
    return query;
  }

  void expectSameHit(const RayBatch& batch, const RayQuery& query) {
    RayQueryHit alone;
    RayQueryHit batched;
    const bool found = castRay(world_, query, alone);
    ASSERT_EQ(batch.castRay(world_, query, batched), found);
    EXPECT_EQ(batched.object, alone.object);
    EXPECT_EQ(batched.childIndex, alone.childIndex);
    EXPECT_EQ(batched.fraction, alone.fraction);
    EXPECT_EQ(batched.normal, alone.normal);
  }

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  btCollisionObject* moving_ = nullptr;
  btCollisionObject* caster_ = nullptr;
};

TEST_F(RayBatchWorld, BothTreesOfTheBroadphaseHoldProxies) {
  EXPECT_NE(broadphase_.m_sets[0].m_root, nullptr);
  EXPECT_NE(broadphase_.m_sets[1].m_root, nullptr);
}

// Rays from above down through the box, as wheel rays go, and slanted ones in every direction: each finds what a
// ray cast on its own finds, to the bit.
TEST_F(RayBatchWorld, EveryRayInTheBoxFindsWhatItFindsAlone) {
  const btVector3 lower(-10, -1.5f, -4);
  const btVector3 upper(10, 3, 4);
  RayBatch batch;
  batch.gather(world_, lower, upper, kSolid, caster_);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(lower.x(), upper.x());
  std::uniform_real_distribution<float> y(lower.y(), upper.y());
  std::uniform_real_distribution<float> z(lower.z(), upper.z());
  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    const btVector3 from(x(random), y(random), z(random));
    const btVector3 to = i % 2 ? btVector3(from.x(), lower.y(), from.z()) : btVector3(x(random), y(random), z(random));
    const RayQuery ray = query(from, to);
    expectSameHit(batch, ray);
    RayQueryHit hit;
    hits += castRay(world_, ray, hit);
  }
  EXPECT_GT(hits, 500);  // the rays meet things, of every kind
}

// A ray that leaves the box, or asks for other groups, is cast on its own: still the same hit.
TEST_F(RayBatchWorld, ARayOutsideTheGatheredBoxIsCastOnItsOwn) {
  RayBatch batch;
  batch.gather(world_, btVector3(1, 0, 0), btVector3(3, 3, 2), kSolid, caster_);
  expectSameHit(batch, query(btVector3(-3, 3, -1), btVector3(-3, -1, -1)));  // the sphere, outside the box
  expectSameHit(batch, query(btVector3(2, 3, 1), btVector3(2, -2, 1)));      // the plain box, leaving it below
  RayQuery other = query(btVector3(-6, 4, 2), btVector3(-6, -1, 2));
  other.groups = kOther;
  expectSameHit(batch, other);
  RayQueryHit hit;
  EXPECT_TRUE(batch.castRay(world_, other, hit));
  EXPECT_EQ(hit.object, objects_[5].get());
}

}  // namespace
}  // namespace curbside::test
