#pragma once

#include <glm/glm.hpp>

namespace curbside {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0.f};   // m, world
  glm::vec3 normal{0.f};  // unit, world, facing the ray
  float distance = 0.f;   // m from the ray's origin
};

}  // namespace curbside
