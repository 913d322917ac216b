#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace curbside::game {

// One sample of a rewind history: a world pose. Data: {"position": [x, y, z], "rotation": [pitch, yaw, roll]}
// (Euler degrees), either key optional.
struct PointInTime {
  glm::vec3 position{0.f};                 // m, world
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};  // world

  PointInTime() = default;
  PointInTime(glm::vec3 position, glm::quat rotation) : position(position), rotation(rotation) {}

  static constexpr const char* kDataName = "pose";
  template <class Self, class Visit>
  static void visitFields(Self& self, Visit&& visit) {
    visit("position", self.position);
    visit("rotation", self.rotation);
  }
};

}  // namespace curbside::game
