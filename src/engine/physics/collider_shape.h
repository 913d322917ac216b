#pragma once

#include <glm/glm.hpp>

namespace curbside {

// The volume a collider asks the physics world to build, in its object's own units: the object's scale is applied
// on top. Round shapes stand along the object's local y axis.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Cylinder };
  Kind kind = Kind::Box;
  glm::vec3 size{1.f};  // m, full extents of a box
  float radius = 0.5f;  // m, sphere, capsule and cylinder
  float height = 2.f;   // m, full height of a capsule (caps included) or a cylinder
};

}  // namespace curbside
