#include "vehicle/vehicle_camera.h"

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
    own.setPositionAndRotation(wanted.position, wanted.rotation);
    return;
  }
  const float ease = 1.f - std::exp(-followSharpness * static_cast<float>(engine().clock().deltaTime()));
  own.setPositionAndRotation(glm::mix(own.position(), wanted.position, ease),
                             glm::slerp(own.rotation(), wanted.rotation, ease));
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
      .operation("toggleView", &VehicleCamera::toggleView);
}

}  // namespace curbside::vehicle
