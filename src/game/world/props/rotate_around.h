#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// The completion camera that circles the parked vehicle. At its first activation it takes the target's position
// as the pivot and faces it; every frame it then turns about the vertical line through that pivot by
// kDegreesPerSpeedMod x speedMod degrees per scaled second (200 with the default), clockwise seen from above.
// The pivot stays where it was taken, even if the target moves.
class RotateAround : public Behaviour {
 public:
  static constexpr float kDegreesPerSpeedMod = 20.f;

  Ref<SceneObject> target;
  float speedMod = 10.f;
  glm::vec3 point{0.f};  // m, world; the pivot, taken at first activation

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
