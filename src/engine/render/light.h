#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace curbside {

class TypeRegistry;

// A directional light shining along its object's forward axis. Active and enabled, it lights the scene.
class Light : public Behaviour {
 public:
  glm::vec3 colour{1.f};  // linear RGB in [0, 1]
  float intensity = 1.f;  // multiplies the colour

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
