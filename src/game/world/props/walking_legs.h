#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// Swings a walker's legs as it goes over the ground: each leg object turns about its own origin (the hip), left
// and right in opposite phase, one full stride of two steps per `stride` metres travelled. The swing follows the
// distance, not the clock, so a walker that stops, waits at a kerb or is paused stands with its legs together
// (they close within a quarter of a second). Data: {"type": "WalkingLegs", "legs": [{"ref": "hipLeft"},
// {"ref": "hipRight"}], "stride": 1.4, "swing": 28}.
class WalkingLegs : public Behaviour {
 public:
  std::vector<Ref<SceneObject>> legs;  // every other one swings the other way
  float stride = 1.4f;                 // metres of a full stride
  float swing = 28.f;                  // degrees forward and back at a full swing

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& types);

 private:
  glm::vec3 last_{0.f};
  float phase_ = 0.f;      // radians of the stride
  float amplitude_ = 0.f;  // share of the full swing: 1 walking, easing to 0 standing
  // The angle the legs were last given, to the bit; none before the first frame.
  std::optional<float> shownAngle_;
};

}  // namespace curbside::game
