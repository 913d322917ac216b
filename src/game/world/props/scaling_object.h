#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// A pulsing marker. Its local scale moves towards baseScale x currScale at `speed` per scaled second; on reaching
// the goal the factor steps down by one, and on reaching baseScale it steps up by one, each clamped to
// [minSize, maxSize]. With the defaults the marker swells from its own size to 1.2 times and back, for ever; with
// minSize equal to maxSize it settles at that size.
class ScalingObject : public Behaviour {
 public:
  float startSize = 1.f;  // factor applied at first activation
  float minSize = 1.f;
  float maxSize = 1.2f;
  float speed = 0.8f;  // scale units per second, as a vector distance
  glm::vec3 targetScale{0.f};
  glm::vec3 baseScale{0.f};  // the local scale at first activation
  float currScale = 0.f;     // the goal factor

  void onStart() override;
  void onFrame() override;

  void ChangeSize(bool bigger);

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
