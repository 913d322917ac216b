#pragma once

#include <glm/glm.hpp>

namespace curbside {

class Collider;
class SceneObject;

// One touch between two solid colliders, as one side sees it. Valid during the onContactBegin call only.
struct Contact {
  Collider* ownCollider = nullptr;     // the receiving side's collider
  Collider* otherCollider = nullptr;   // the collider touched
  SceneObject* otherObject = nullptr;  // the object of the other collider's body, or of the collider when static
  glm::vec3 point{0.f};                // m, world position of the touch
  glm::vec3 normal{0.f};               // unit, world, pointing from the other side toward the own side
  float impulse = 0.f;                 // N·s the two sides pushed each other with in the step the touch began
};

}  // namespace curbside
