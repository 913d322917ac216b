#include "engine/physics/bullet/bullet_world.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/collider_state.h"
#include "engine/physics/bullet/collision_groups.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/joint_state.h"
#include "engine/physics/bullet/report_dispatch.h"
#include "engine/physics/bullet/shape_factory.h"
#include "engine/physics/collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigid_body.h"

namespace curbside {

namespace {

constexpr float kStandardGravity = 9.81f;

btTransform volumePose(const Collider& collider) {
  const Transform& transform = collider.transform();
  return toBullet(transform.transformPoint(collider.center), transform.rotation());
}

RigidBody* nearestBodyInWorld(const Collider& collider) {
  for (const SceneObject* at = &collider.object(); at; at = at->parent()) {
    RigidBody* body = at->getComponent<RigidBody>();
    if (body && body->state().inWorld) return body;
  }
  return nullptr;
}

int groupOf(const BodyState& body) {
  if (body.owner().isKinematic()) return collision::kKinematic;
  return body.actions.empty() ? collision::kDynamic : collision::kVehicleChassis;
}

// Below these speeds for Bullet's two seconds a body counts as resting. Bullet's own defaults (0.8 m/s, 1 rad/s) would
// stop a cone that is still sliding away from a bump.
constexpr btScalar kRestingSpeed = 0.1f;         // m/s
constexpr btScalar kRestingTurningSpeed = 0.1f;  // rad/s
// Bodies whose bounds come this close to something that changed are woken: resting contact keeps a small gap.
constexpr btScalar kWakeReach = 0.05f;  // m

}  // namespace

// Bullet's default pools hold 4,096 contact manifolds and as many collision algorithms, and clearing them is most of
// what building a world costs, at every level load: each page of a pool is a page fault the first time it is written.
// The busiest level with any vehicle has needed 109 manifolds and 222 algorithms at once; a pool that runs out takes
// the rest from the heap.
btDefaultCollisionConstructionInfo BulletWorld::poolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = 128;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return sizes;
}

BulletWorld::BulletWorld() {
  world_.setGravity(btVector3(0, -kStandardGravity, 0));
  // Bounds of static things and kinematic bodies are refreshed only when they move (prepare() does it); Bullet
  // refreshes the rest.
  world_.setForceUpdateAllAabbs(false);
  world_.keepKinematicBounds();
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::addCollider(Collider& collider) {
  ColliderState& state = collider.state();
  state.serial = ++nextSerial_;
  state.role = ColliderState::Role::Waiting;
  waiting_.push_back(&state);
}

void BulletWorld::removeCollider(Collider& collider) {
  ColliderState& state = collider.state();
  tracker_.forget(state);
  if (state.role == ColliderState::Role::Waiting) {
    std::erase(waiting_, &state);
  } else {
    unplace(state);
  }
  state.role = ColliderState::Role::Outside;
  state.serial = 0;
}

void BulletWorld::place(ColliderState& state) {
  Collider& collider = state.collider;
  state.body = nearestBodyInWorld(collider);
  state.shape = makeShape(collider.shape(), collider.transform().lossyScale());
  if (collider.isTrigger) {
    placeTrigger(state);
  } else if (state.body) {
    BodyState& body = state.body->state();
    reshape(body, body.addPart(collider, *state.shape));
    state.role = ColliderState::Role::BodyPart;
  } else {
    statics_.add(state);
    state.followMoves(moved_);
    state.role = ColliderState::Role::Static;
  }
}

void BulletWorld::placeTrigger(ColliderState& state) {
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(state.shape.get());
  object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  object->setWorldTransform(volumePose(state.collider));
  object->setUserPointer(static_cast<CollisionOwner*>(&state));
  world_.addCollisionObject(object.get(), collision::kTrigger, collision::maskOf(collision::kTrigger));
  // Triggers are tested against sleeping bodies too (PairDispatcher), so a trigger itself can sleep: Bullet then
  // leaves its bounds alone, and they are refreshed only when it moves.
  object->forceActivationState(ISLAND_SLEEPING);
  state.triggerObject = std::move(object);
  state.padded.reset();
  state.followMoves(moved_);
  state.role = ColliderState::Role::Trigger;
}

void BulletWorld::unplace(ColliderState& state) {
  state.stopFollowingMoves();
  switch (state.role) {
    case ColliderState::Role::Static:
      statics_.remove(state);
      break;
    case ColliderState::Role::Trigger:
      world_.removeCollisionObject(state.triggerObject.get());
      state.triggerObject.reset();
      break;
    case ColliderState::Role::BodyPart: {
      BodyState& body = state.body->state();
      reshape(body, body.removePart(state.collider));
      break;
    }
    case ColliderState::Role::Outside:
    case ColliderState::Role::Waiting:
      break;
  }
  state.shape.reset();
  state.body = nullptr;
  state.role = ColliderState::Role::Waiting;
}

void BulletWorld::requeue(ColliderState& state) {
  if (state.role == ColliderState::Role::Outside || state.role == ColliderState::Role::Waiting) return;
  unplace(state);
  waiting_.push_back(&state);
}

// A body joining or leaving changes which body the colliders below it belong to.
void BulletWorld::requeueSubtree(SceneObject& object) {
  for (Collider* collider : object.getComponents<Collider>()) requeue(collider->state());
  for (const auto& child : object.children()) requeueSubtree(*child);
}

void BulletWorld::addBody(RigidBody& body) {
  BodyState& state = body.state();
  bodies_.push_back(&state);
  insert(state);
  requeueSubtree(body.object());
}

void BulletWorld::removeBody(RigidBody& body) {
  BodyState& state = body.state();
  extract(state);
  std::erase(bodies_, &state);
  requeueSubtree(body.object());
}

void BulletWorld::addJoint(FixedJoint& joint) { joints_.add(joint.state()); }

void BulletWorld::removeJoint(FixedJoint& joint) { joints_.remove(joint.state()); }

void BulletWorld::insert(BodyState& state) {
  RigidBody& owner = state.owner();
  btRigidBody& body = state.body();
  const bool kinematic = owner.isKinematic();
  int flags =
      body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body.setCollisionFlags(flags);
  state.applyMass();
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  body.clearForces();
  state.teleport(state.poseFromObject());
  body.setDamping(owner.drag, owner.angularDrag);
  body.setAngularFactor(
      btVector3(owner.freezeRotationX ? 0 : 1, owner.freezeRotationY ? 0 : 1, owner.freezeRotationZ ? 0 : 1));
  body.setFlags((body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) | (owner.useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY));
  if (!owner.useGravity) body.setGravity(btVector3(0, 0, 0));
  const int group = groupOf(state);
  world_.addRigidBody(&body, group, collision::maskOf(group));
  body.setSleepingThresholds(kRestingSpeed, kRestingTurningSpeed);
  body.forceActivationState(group == collision::kDynamic ? ACTIVE_TAG : DISABLE_DEACTIVATION);
  body.setDeactivationTime(0);
  // A body comes here new or just extracted, so it is not watched yet.
  if (group == collision::kDynamic) {
    placed_.push_back(&state);
    state.placedRest.watch(body);
  }
  state.padded.reset();
  if (kinematic) {
    world_.updateSingleAabb(&body);
  } else {
    for (btActionInterface* action : state.actions) world_.addAction(action);
  }
  state.inWorld = true;
  state.seenVersion = owner.transform().version();
}

void BulletWorld::extract(BodyState& state) {
  if (!state.inWorld) return;
  const btBroadphaseProxy& proxy = *state.body().getBroadphaseHandle();
  wakeBodiesIn(state.owner().isKinematic() ? broadphaseBounds(state.body()) : Bounds{proxy.m_aabbMin, proxy.m_aabbMax});
  joints_.release(state);
  for (btActionInterface* action : state.actions) world_.removeAction(action);
  world_.removeRigidBody(&state.body());
  dispatcher_.staticPairs().forget(state.body());
  state.placedRest.stop();
  std::erase(placed_, &state);
  state.inWorld = false;
}

void BulletWorld::reinsert(BodyState& state) {
  if (!state.inWorld) return;
  extract(state);
  insert(state);
}

void BulletWorld::applyKinematic(RigidBody& body) { reinsert(body.state()); }

void BulletWorld::attachVehicle(RigidBody& body, btActionInterface& vehicle) {
  BodyState& state = body.state();
  state.actions.push_back(&vehicle);
  reinsert(state);
}

void BulletWorld::detachVehicle(RigidBody& body, btActionInterface& vehicle) {
  BodyState& state = body.state();
  world_.removeAction(&vehicle);
  std::erase(state.actions, &vehicle);
}

void BulletWorld::prepare() {
  for (ColliderState* state : waiting_) place(*state);
  waiting_.clear();
  for (BodyState* body : bodies_) {
    if (!body->massStale()) continue;
    body->applyMass();
    world_.catchUpPrediction(body->body());
    body->body().activate(true);
    body->padded.reset();
    refreshBounds(*body);
  }
  followMovedColliders();
  // A rebuilt static compound has lost its contacts with sleeping bodies, and Bullet finds no new ones for them: they
  // would hang where a floor left, or begin touching it again when woken. Rebuilds come only when static colliders
  // join or leave.
  if (statics_.sync()) wakeAllBodies();
  followBodies();
  joints_.fasten();
}

// Static colliders and triggers queued themselves when code moved their objects (ColliderState::followMoves).
void BulletWorld::followMovedColliders() {
  for (ColliderState* state : moved_) {
    state->moveTaken();
    if (state->role == ColliderState::Role::Static) {
      wakeBodiesIn(statics_.move(*state));
    } else {
      state->triggerObject->setWorldTransform(volumePose(state->collider));
      keepBounds(state->padded, *state->triggerObject);
    }
  }
  moved_.clear();
}

// A body whose shape object changed (one collider and a compound, either way) keeps no pair with the old one: the
// cached collision algorithms were made for the old shape's type.
void BulletWorld::reshape(BodyState& body, bool shapeChanged) {
  if (!body.inWorld) return;
  body.body().activate(true);
  if (body.owner().isKinematic()) {
    body.padded.reset();
    refreshBounds(body);
  }
  if (!shapeChanged) return;
  world_.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(body.body().getBroadphaseHandle(),
                                                                         world_.getDispatcher());
}

void BulletWorld::wakeAllBodies() {
  for (BodyState* state : bodies_) {
    if (state->inWorld) state->body().activate(true);
  }
}

void BulletWorld::wakeBodiesIn(const Bounds& bounds) {
  const btVector3 reach(kWakeReach, kWakeReach, kWakeReach);
  const btVector3 min = bounds.min - reach;
  const btVector3 max = bounds.max + reach;
  for (BodyState* state : bodies_) {
    btRigidBody& body = state->body();
    if (!state->inWorld || body.isActive()) continue;
    const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
    if (TestAabbAgainstAabb2(min, max, proxy.m_aabbMin, proxy.m_aabbMax)) body.activate(true);
  }
}

void BulletWorld::followBodies() {
  for (BodyState* state : bodies_) {
    const std::uint64_t version = state->owner().transform().version();
    if (version == state->seenVersion) continue;
    state->seenVersion = version;
    const btTransform pose = state->poseFromObject();
    if (state->owner().isKinematic()) {
      state->moveKinematic(pose);
    } else {
      state->teleport(pose);
      state->body().activate(true);
    }
    refreshBounds(*state);
  }
}

// Dynamic bodies take Bullet's bounds; kinematic ones reach ahead of their moves.
void BulletWorld::refreshBounds(BodyState& body) {
  if (body.owner().isKinematic()) {
    keepBounds(body.padded, body.body());
  } else {
    world_.updateSingleAabb(&body.body());
  }
}

void BulletWorld::keepBounds(PaddedBounds& bounds, btCollisionObject& object) {
  if (!bounds.follow(broadphaseBounds(object))) return;
  broadphase_.setAabb(object.getBroadphaseHandle(), bounds.padded().min, bounds.padded().max, &dispatcher_);
}

// A sleeping body has not moved, and leaving its object alone spares every system that watches it.
void BulletWorld::writeBack() {
  for (BodyState* state : bodies_) {
    if (!state->owner().isKinematic() && state->body().isActive()) state->writePoseToObject();
  }
}

// As Bullet puts a body to sleep: its velocities, already below the resting speeds, are zeroed.
void BulletWorld::sleepPlacedBodies() {
  std::erase_if(placed_, [](BodyState* state) {
    if (state->placedRest.rested(state->body())) {
      btRigidBody& body = state->body();
      body.setActivationState(ISLAND_SLEEPING);
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
    }
    return !state->placedRest.watching();
  });
}

void BulletWorld::step(double seconds) {
  prepare();
  tracker_.beginStep();
  const auto fixedStep = static_cast<btScalar>(seconds);
  world_.stepSimulation(fixedStep, 1, fixedStep);
  writeBack();
  if (!placed_.empty()) sleepPlacedBodies();
  breaks_.clear();
  joints_.collectBreaks(breaks_);
  for (const JointBreak& jointBreak : breaks_) jointBreak.joint->setEnabled(false);
  tracker_.collect(dispatcher_);
  dispatchReports(tracker_, breaks_);
  tracker_.endStep();
}

bool BulletWorld::castRay(const RayQuery& query, RayQueryHit& hit) {
  prepare();
  return curbside::castRay(world_, query, hit);
}

}  // namespace curbside
