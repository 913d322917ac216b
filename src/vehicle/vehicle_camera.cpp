#include "vehicle/vehicle_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside::vehicle {

void VehicleCamera::onLateFrame() {
  SceneObject* watched = target.get();
  if (!watched) return;
  const Transform& aim = watched->transform();
  Pose wanted;
  if (topView) {
    wanted.rotation = fromEuler(topViewAngle);
    wanted.position = aim.position() - wanted.rotation * kWorldForward * topViewDistance;
  } else {
    // Behind along the target's heading, so a rolling or pitching vehicle does not swing the view.
    glm::vec3 heading = aim.forward();
    heading.y = 0.f;
    heading = glm::dot(heading, heading) > 0.f ? glm::normalize(heading) : kWorldForward;
    wanted.position = aim.position() - heading * chaseDistance + kWorldUp * chaseHeight;
    wanted.rotation = lookRotation(aim.position() + kWorldUp * chaseLookHeight - wanted.position);
  }
  Transform& own = transform();
  if (watched != followed_ || followSharpness <= 0.f) {
    followed_ = watched;
    view_ = wanted;
  } else {
    // While shaking the camera stands off its place; the ease goes on from the place, not from the jolted view.
    if (!shaking()) view_ = {own.position(), own.rotation()};
    const float ease = 1.f - std::exp(-followSharpness * static_cast<float>(engine().clock().deltaTime()));
    view_ = {glm::mix(view_.position, wanted.position, ease), glm::slerp(view_.rotation, wanted.rotation, ease)};
  }
  shakeLeft_ = std::max(0.f, shakeLeft_ - static_cast<float>(engine().clock().deltaTime()));
  own.setPositionAndRotation(view_.position + shakeOffset(), view_.rotation);
}

void VehicleCamera::shake(float metres) {
  shakeMetres_ = std::max(metres, shaking() ? shakeMetres_ : 0.f);
  shakeLeft_ = kShakeSeconds;
}

// Two sines of unrelated rates across and up the view: a jolt that reads as one, the same in every run.
glm::vec3 VehicleCamera::shakeOffset() const {
  if (!shaking()) return glm::vec3(0.f);
  const float strength = shakeMetres_ * shakeLeft_ / kShakeSeconds;
  const auto t = static_cast<float>(engine().clock().time());
  const glm::vec3 across = view_.rotation * glm::vec3(1.f, 0.f, 0.f);
  return strength * (across * std::sin(t * 53.f) + kWorldUp * 0.6f * std::sin(t * 71.f));
}

void VehicleCamera::registerType(TypeRegistry& types) {
  types.add<VehicleCamera>("VehicleCamera")
      .field("target", &VehicleCamera::target)
      .field("topView", &VehicleCamera::topView)
      .field("topViewAngle", &VehicleCamera::topViewAngle)
      .field("topViewDistance", &VehicleCamera::topViewDistance)
      .field("chaseDistance", &VehicleCamera::chaseDistance)
      .field("chaseHeight", &VehicleCamera::chaseHeight)
      .field("chaseLookHeight", &VehicleCamera::chaseLookHeight)
      .field("followSharpness", &VehicleCamera::followSharpness)
      .operation("toggleView", &VehicleCamera::toggleView)
      .operation("shake", &VehicleCamera::shake);
}

}  // namespace curbside::vehicle
