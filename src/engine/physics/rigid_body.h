#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/behaviour.h"

namespace curbside {

class TypeRegistry;
class BodyState;

// A body that physics moves. Its shape is made of the solid colliders on its object and on child objects that have
// no body of their own. Every physics step its pose is written back to its object; a kinematic body instead follows
// its object, which code moves. Moving the object of a dynamic body from code teleports the body (its velocity
// stays).
//
// A dynamic body that has rested for two seconds (below 0.1 m/s and 0.1 rad/s) falls asleep: physics stops solving
// it and leaves its object alone until an awake body touches it, code moves its object, sets its velocity or mass,
// or changes its colliders, or the static geometry, joint or body it rests on changes. Triggers report a sleeping
// body exactly as an awake one. Kinematic bodies and bodies that carry a vehicle never sleep.
class RigidBody : public Behaviour {
 public:
  // Read when the body is enabled:
  bool useGravity = true;
  float drag = 0.f;              // 0..1, share of linear velocity lost per second
  float angularDrag = 0.05f;     // 0..1, share of angular velocity lost per second
  bool freezeRotationX = false;  // no turning about the world's x axis
  bool freezeRotationY = false;
  bool freezeRotationZ = false;
  glm::vec3 centerOfMass{0.f};  // m, in the object's own frame

  RigidBody();
  ~RigidBody() override;

  float mass() const { return mass_; }  // kg, > 0
  void setMass(float kilograms);

  // A kinematic body is held where its object stands and moves only when its object is moved. Turning the flag on
  // holds the body exactly where it is with its velocities cleared; turning it off releases it at rest.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);

  // m/s and degrees per second, world axes. Zero while the body is not in the world; setting them is ignored then
  // and while the body is kinematic, whose velocity comes from how its object moves.
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& metresPerSecond);
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& degreesPerSecond);

  // Whether physics has put the body to sleep; false while it is not in the world.
  bool isSleeping() const;

  void onEnable() override;
  void onDisable() override;

  // The physics world's record of this body; for the physics module and the vehicle package only.
  BodyState& state() const { return *state_; }

  static void registerType(TypeRegistry& types);

 private:
  float mass_ = 1.f;
  bool kinematic_ = false;
  std::unique_ptr<BodyState> state_;
};

}  // namespace curbside
