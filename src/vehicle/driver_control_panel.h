#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class SteeringWheel;
class TypeRegistry;
}  // namespace curbside

namespace curbside::vehicle {

// The on-screen driving controls: pedal and steering buttons that are held while pressed, and a steering wheel
// widget. Buttons call its operations by name; while enabled it is the engine's control panel, which every vehicle
// that accepts driver input reads (VehicleSystem::controlPanel). Disabling it lets go of everything.
//
// Only the controls of the selected scheme are on show: every frame, `buttonControls` are active under the touch
// buttons and `wheelControls` under the steering wheel. While the player does not hold `wheel`, it turns with the
// active player vehicle's steering, so keys and buttons show on it too.
class DriverControlPanel : public Behaviour {
 public:
  std::vector<Ref<SceneObject>> buttonControls;
  std::vector<Ref<SceneObject>> wheelControls;
  Ref<SteeringWheel> wheel;

  void pressThrottle() { throttle_ = true; }
  void releaseThrottle() { throttle_ = false; }
  void pressBrake() { brake_ = true; }
  void releaseBrake() { brake_ = false; }
  void pressSteerLeft() { steerLeft_ = true; }
  void releaseSteerLeft() { steerLeft_ = false; }
  void pressSteerRight() { steerRight_ = true; }
  void releaseSteerRight() { steerRight_ = false; }
  // The wheel widget's position, -1 full left to 1 full right; read under the steering-wheel scheme.
  void setSteeringWheel(float position);

  bool throttleHeld() const { return throttle_; }
  bool brakeHeld() const { return brake_; }
  // -1, 0 or 1 from the held steering buttons.
  float steeringButtons() const { return (steerRight_ ? 1.f : 0.f) - (steerLeft_ ? 1.f : 0.f); }
  float steeringWheel() const { return wheel_; }

  void onEnable() override;
  void onDisable() override;
  void onLateFrame() override;

  static void registerType(TypeRegistry& types);

 private:
  bool throttle_ = false;
  bool brake_ = false;
  bool steerLeft_ = false;
  bool steerRight_ = false;
  float wheel_ = 0.f;
};

}  // namespace curbside::vehicle
