#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::vehicle {

// Moves its own object to watch `target`: from behind and above it (the chase view), or from a fixed direction far
// above it (the top view, looking along topViewAngle). It follows after every other frame update, easing toward
// its place in scaled time; it jumps there on its first frame and whenever the target changes. A shake jolts the
// view about that place for kShakeSeconds, dying away, without moving the place itself.
class VehicleCamera : public Behaviour {
 public:
  Ref<SceneObject> target;
  bool topView = false;
  glm::vec3 topViewAngle{35.f, 0.f, 0.f};  // Euler degrees (pitch, yaw, roll) of the camera in the top view
  float topViewDistance = 18.f;            // m from the target along the view
  float chaseDistance = 6.f;               // m behind the target
  float chaseHeight = 2.5f;                // m above the target
  float chaseLookHeight = 1.f;             // m above the target's origin that the chase view looks at
  float followSharpness = 6.f;             // 1/s; how quickly the camera closes on its place

  static constexpr float kShakeSeconds = 0.4f;

  void toggleView() { topView = !topView; }
  // A jolt of the view (a hit), `metres` at its strongest.
  void shake(float metres);
  bool shaking() const { return shakeLeft_ > 0.f; }

  void onLateFrame() override;

  static void registerType(TypeRegistry& types);

 private:
  glm::vec3 shakeOffset() const;

  const SceneObject* followed_ = nullptr;
  Pose view_;  // the place the camera eases to, without the shake
  float shakeMetres_ = 0.f;
  float shakeLeft_ = 0.f;  // s
};

}  // namespace curbside::vehicle
