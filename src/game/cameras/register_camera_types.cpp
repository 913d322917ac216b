/*
 * Passes one registry to each camera behaviour in turn; a new camera type has to be added to this
 * list to be registered along with them.
 */
#include "game/cameras/register_camera_types.h"

#include "game/cameras/camera_movement.h"
#include "game/cameras/orbit_cam.h"
#include "game/cameras/smooth_follow_camera.h"
#include "game/cameras/smooth_mouse_look.h"

namespace curbside::game {

void registerCameraTypes(TypeRegistry& types) {
  OrbitCam::registerType(types);
  SmoothFollowCamera::registerType(types);
  CameraMovement::registerType(types);
  SmoothMouseLook::registerType(types);
}

}  // namespace curbside::game
