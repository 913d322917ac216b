#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/physics/collider_shape.h"

namespace curbside {

class RigidBody;
class TypeRegistry;
class ColliderState;

// A volume of a scene object that takes part in physics; an object may carry several. A collider belongs to the
// enabled rigid body on its own object or its nearest parent and moves with it. Without such a body it is static: it
// stays where its object is and follows the object when code moves it (its transform tells physics, which takes
// the move before the next step). Moving static geometry refreshes the bounds of all of it and wakes the bodies
// resting where it was or now is, so something that moves every step belongs on a kinematic body.
//
// A trigger pushes nothing and reports overlaps with colliders that belong to a body (onTriggerEnter once,
// onTriggerStay every physics step, onTriggerExit once), one report per pair of trigger and other collider, to the
// behaviours of both colliders' objects. A solid collider reports onContactBegin once per touch with another solid
// collider, to the behaviours of its own object and of its body's object. Static colliders never meet each other.
//
// Shape, center and isTrigger are read when the collider joins the world (when it is enabled); so is its object's
// scale, as absolute values. Disabling or destroying a collider ends its overlaps and touches without exit reports.
class Collider : public Behaviour {
 public:
  glm::vec3 center{0.f};  // m, offset of the volume in the object's own frame
  bool isTrigger = false;

  Collider();
  ~Collider() override;

  // The body this collider moves with, or nullptr while it is static or outside the world.
  RigidBody* body() const;
  // The object that stands for this collider in contacts: its body's object, or its own when it is static.
  SceneObject& bodyObject() const;

  virtual ColliderShape shape() const = 0;

  void onEnable() override;
  void onDisable() override;

  // The physics world's record of this collider; for the physics module only.
  ColliderState& state() const { return *state_; }

  static void registerType(TypeRegistry& types);

 private:
  std::unique_ptr<ColliderState> state_;
};

}  // namespace curbside
