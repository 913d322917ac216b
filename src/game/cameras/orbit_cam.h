#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// A camera held `distance` from its target's position at a fixed yaw and pitch, looking straight at that position.
// The angles are the object's own at its first activation; the pitch is then kept within [yMinLimit, yMaxLimit],
// the yaw is free. The pose is written after all other per-frame work, so a target moved during the frame is
// followed within that same frame, and a new target is jumped to at once. While `target` is empty the object is
// left alone.
class OrbitCam : public Behaviour {
 public:
  Ref<SceneObject> target;
  float distance = 5.f;     // m from the target's position
  float yMinLimit = -20.f;  // pitch range, degrees; positive looks down
  float yMaxLimit = 80.f;

  void onStart() override;
  void onLateFrame() override;

  // Degrees: below -360 gains one 360 and then above 360 loses one 360 (a single wrap each way, no loop); the
  // result is then limited to [min, max].
  static float ClampAngle(float angle, float min, float max);

  static void registerType(TypeRegistry& types);

 private:
  float rotationYAxis = 0.f;  // yaw, degrees
  float rotationXAxis = 0.f;  // pitch, degrees, signed: -10 is tilted up
};

}  // namespace curbside::game
