/*
 * Ties a collider's enabled state to its membership in the Bullet world, and answers questions
 * about its body from the state record it owns.
 */
#include "engine/physics/collider.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/bullet/collider_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace curbside {

// The derived part does not exist yet here, so ColliderState's constructor must not call the
// collider's shape(), which is still pure virtual.
Collider::Collider() : state_(std::make_unique<ColliderState>(*this)) {}

Collider::~Collider() = default;

RigidBody* Collider::body() const { return state_->body; }

SceneObject& Collider::bodyObject() const { return state_->body ? state_->body->object() : object(); }

void Collider::onEnable() { PhysicsWorld::of(engine()).bullet().addCollider(*this); }

void Collider::onDisable() { PhysicsWorld::of(engine()).bullet().removeCollider(*this); }

void Collider::registerType(TypeRegistry& types) {
  types.add<Collider>("Collider").field("center", &Collider::center).field("isTrigger", &Collider::isTrigger);
}

}  // namespace curbside
