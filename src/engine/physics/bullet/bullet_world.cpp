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

}  // namespace

BulletWorld::BulletWorld() {
  world_.setGravity(btVector3(0, -kStandardGravity, 0));
  // Bounds of static things are refreshed only when they move (prepare() does it); Bullet refreshes the rest.
  world_.setForceUpdateAllAabbs(false);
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
    state.body->state().addPart(collider, *state.shape);
    state.role = ColliderState::Role::BodyPart;
  } else {
    statics_.add(state);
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
  // Bodies never sleep, so a sleeping trigger still meets every body; its bounds are refreshed when it moves.
  object->forceActivationState(ISLAND_SLEEPING);
  state.triggerObject = std::move(object);
  state.seenVersion = state.collider.transform().version();
  state.role = ColliderState::Role::Trigger;
  triggers_.push_back(&state);
}

void BulletWorld::unplace(ColliderState& state) {
  switch (state.role) {
    case ColliderState::Role::Static:
      statics_.remove(state);
      break;
    case ColliderState::Role::Trigger:
      world_.removeCollisionObject(state.triggerObject.get());
      state.triggerObject.reset();
      std::erase(triggers_, &state);
      break;
    case ColliderState::Role::BodyPart:
      state.body->state().removePart(state.collider);
      break;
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
  body.forceActivationState(DISABLE_DEACTIVATION);
  if (!kinematic) {
    for (btActionInterface* action : state.actions) world_.addAction(action);
  }
  state.inWorld = true;
  state.seenVersion = owner.transform().version();
}

void BulletWorld::extract(BodyState& state) {
  if (!state.inWorld) return;
  joints_.release(state);
  for (btActionInterface* action : state.actions) world_.removeAction(action);
  world_.removeRigidBody(&state.body());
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
    world_.updateSingleAabb(&body->body());
  }
  statics_.sync();
  followTriggers();
  followBodies();
  joints_.fasten();
}

void BulletWorld::followTriggers() {
  for (ColliderState* state : triggers_) {
    const std::uint64_t version = state->collider.transform().version();
    if (version == state->seenVersion) continue;
    state->seenVersion = version;
    state->triggerObject->setWorldTransform(volumePose(state->collider));
    world_.updateSingleAabb(state->triggerObject.get());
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
    }
    world_.updateSingleAabb(&state->body());
  }
}

void BulletWorld::writeBack() {
  for (BodyState* state : bodies_) {
    if (!state->owner().isKinematic()) state->writePoseToObject();
  }
}

void BulletWorld::step(double seconds) {
  prepare();
  tracker_.beginStep();
  const auto fixedStep = static_cast<btScalar>(seconds);
  world_.stepSimulation(fixedStep, 1, fixedStep);
  writeBack();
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
