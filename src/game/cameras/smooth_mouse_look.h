#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/behaviour.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

// Holds its object's local rotation at the rotation it had at first activation, turned by a yaw about the up axis
// and a pitch about the left axis (positive pitch looks up), as `axes` selects. The rotation is written every
// frame, so any other change of it lasts one frame at most. Nothing feeds the angles: they stay 0 and the object
// keeps its starting rotation. A rigid body on the object has its rotation frozen at first activation.
class SmoothMouseLook : public Behaviour {
 public:
  RotationAxes axes = RotationAxes::MouseXAndY;
  float minimumX = -360.f;  // yaw range, degrees
  float maximumX = 360.f;
  float minimumY = -60.f;  // pitch range, degrees
  float maximumY = 60.f;

  void onStart() override;
  void onFrame() override;

  // The rule of OrbitCam::ClampAngle.
  static float ClampAngle(float angle, float min, float max);

  static void registerType(TypeRegistry& types);

 private:
  float rotationX = 0.f;                           // yaw, degrees
  float rotationY = 0.f;                           // pitch, degrees
  glm::quat originalRotation{1.f, 0.f, 0.f, 0.f};  // local, taken at first activation
};

}  // namespace curbside::game
