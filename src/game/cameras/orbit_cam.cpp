#include "game/cameras/orbit_cam.h"

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "game/cameras/rotation_freeze.h"

namespace curbside::game {

void OrbitCam::onStart() {
  const glm::vec3 euler = transform().euler();
  rotationYAxis = euler.y;
  // Euler angles read back in [0, 360), so a camera placed tilted 10 degrees up reads 350. Clamped as it reads,
  // that would become the upper limit and tip the camera steeply down; read signed it stays the -10 it was placed at.
  rotationXAxis = deltaAngle(0.f, euler.x);
  freezeRotation(object());
}

void OrbitCam::onLateFrame() {
  if (!target) return;
  rotationXAxis = ClampAngle(rotationXAxis, yMinLimit, yMaxLimit);
  const glm::quat rotation = fromEuler({rotationXAxis, rotationYAxis, 0.f});
  const glm::vec3 position = target->transform().position() + rotation * glm::vec3(0.f, 0.f, -distance);
  transform().setPositionAndRotation(position, rotation);
}

float OrbitCam::ClampAngle(float angle, float min, float max) {
  if (angle < -360.f) angle += 360.f;
  if (angle > 360.f) angle -= 360.f;
  return clamp(angle, min, max);
}

void OrbitCam::registerType(TypeRegistry& types) {
  types.add<OrbitCam>("OrbitCam")
      .field("target", &OrbitCam::target)
      .field("distance", &OrbitCam::distance)
      .field("yMinLimit", &OrbitCam::yMinLimit)
      .field("yMaxLimit", &OrbitCam::yMaxLimit);
}

}  // namespace curbside::game
