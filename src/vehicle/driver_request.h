#pragma once

namespace curbside {
class Input;
}

namespace curbside::vehicle {

class DriverControlPanel;
enum class ControlScheme;

// What the driver asks of the vehicle in one physics step.
struct DriverRequest {
  float steering = 0.f;          // -1 full left .. 1 full right
  bool steeringIsWheel = false;  // a wheel's position, taken as it is; otherwise a target approached at the
                                 // vehicle's steering speed
  float throttle = 0.f;          // 0..1
  float brake = 0.f;             // 0..1
  bool throttleIsKey = false;    // the throttle comes from a held key alone (a controller's trigger is one)

  // Keyboard (arrows or WASD, Space brakes) and the on-screen panel together: the pedals add up, held steering
  // keys win over the panel, and the panel steers with its buttons or its wheel as the scheme says.
  static DriverRequest read(const Input& keyboard, const DriverControlPanel* panel, ControlScheme scheme);
};

}  // namespace curbside::vehicle
