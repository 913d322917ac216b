#pragma once

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// OrbitCam, SmoothFollowCamera, CameraMovement and SmoothMouseLook.
void registerCameraTypes(TypeRegistry& types);

}  // namespace curbside::game
