#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::vehicle {

// Moves and turns its object at fixed rates while enabled, in scaled time, so it stands still while the game is
// paused. An object with a kinematic rigid body is moved on physics steps, so the body pushes what it meets; a
// dynamic body is given the rates as its velocities; any other object moves every frame.
class ConstantMotion : public Behaviour {
 public:
  glm::vec3 velocity{0.f};         // m/s
  glm::vec3 angularVelocity{0.f};  // degrees per second about the x, y and z axes
  bool localSpace = true;          // along and about the object's own axes; false: the world's

  void onFrame() override;
  void onPhysicsStep() override;

  static void registerType(TypeRegistry& types);

 private:
  void move(float seconds);
};

}  // namespace curbside::vehicle
