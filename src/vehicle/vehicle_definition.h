#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace curbside::vehicle {

struct WheelDefinition {
  glm::vec3 position{0.f};  // m, top of the suspension, in the vehicle object's own frame
  bool steered = false;     // turns with the steering
  bool driven = false;      // receives the engine's drive
  bool braked = true;

  static constexpr const char* kDataName = "wheel";
  template <class Self, class Visit>
  static void visitFields(Self& self, Visit&& visit) {
    visit("position", self.position);
    visit("steered", self.steered);
    visit("driven", self.driven);
    visit("braked", self.braked);
  }
};

// Four wheels of a small saloon: steered at the front, driven at the rear, 2.6 m apart, 1.6 m across. The vehicle
// object's origin rests about at road level.
std::vector<WheelDefinition> saloonWheels();

// A vehicle's tuning as a data sheet. The defaults drive like a small saloon car.
struct VehicleDefinition {
  float mass = 1200.f;                                          // kg, given to the vehicle's rigid body
  float engineTorque = 180.f;                                   // N·m at full throttle, flat from idle to maxRpm
  float idleRpm = 800.f;                                        // rev/min
  float maxRpm = 6500.f;                                        // rev/min; the engine gives no drive above it
  float shiftUpRpm = 5500.f;                                    // rev/min, where the semi-automatic gearbox shifts up
  float shiftDownRpm = 2200.f;                                  // rev/min, where it shifts down
  float topSpeed = 160.f;                                       // km/h forward; no drive beyond
  float reverseTopSpeed = 25.f;                                 // km/h backward
  std::vector<float> gearRatios{3.5f, 2.2f, 1.5f, 1.1f, 0.9f};  // forward gears 0..n-1, engine turns per wheel turn
  float reverseGearRatio = 3.3f;
  float finalDriveRatio = 3.9f;
  float gearShiftTime = 0.25f;     // s without drive while a gear change runs
  float brakeTorque = 1500.f;      // N·m per braked wheel at full brake
  float rollingResistance = 50.f;  // N per wheel while neither driven nor braked
  float steeringAngle = 35.f;      // deg of the steered wheels at full lock
  float steeringSpeed = 4.f;       // full lock to centre per second, for keys and buttons
  // km/h up to which the full lock is at hand; faster, the lock narrows in proportion (half of it at twice this
  // speed), as a real steering feels heavier and quicker at speed. 0 keeps the full lock at every speed.
  float fullLockSpeed = 0.f;
  // s for a held key (or a controller's trigger) to open the throttle fully, so that a tap creeps; letting go
  // closes it at once. The on-screen pedal is pressed as deliberately as a real one and opens it at once, as does 0.
  float throttleRiseTime = 0.f;
  float wheelRadius = 0.33f;            // m
  float wheelGrip = 1.2f;               // tyre friction coefficient
  float suspensionRestLength = 0.3f;    // m
  float suspensionStiffness = 35000.f;  // N/m per wheel
  float suspensionDamping = 3500.f;     // N·s/m per wheel
  float rollInfluence = 0.1f;           // 0..1, share of the side forces that roll the body
  std::vector<WheelDefinition> wheels = saloonWheels();

  static constexpr const char* kDataName = "vehicle";
  template <class Self, class Visit>
  static void visitFields(Self& self, Visit&& visit) {
    visit("mass", self.mass);
    visit("engineTorque", self.engineTorque);
    visit("idleRpm", self.idleRpm);
    visit("maxRpm", self.maxRpm);
    visit("shiftUpRpm", self.shiftUpRpm);
    visit("shiftDownRpm", self.shiftDownRpm);
    visit("topSpeed", self.topSpeed);
    visit("reverseTopSpeed", self.reverseTopSpeed);
    visit("gearRatios", self.gearRatios);
    visit("reverseGearRatio", self.reverseGearRatio);
    visit("finalDriveRatio", self.finalDriveRatio);
    visit("gearShiftTime", self.gearShiftTime);
    visit("brakeTorque", self.brakeTorque);
    visit("rollingResistance", self.rollingResistance);
    visit("steeringAngle", self.steeringAngle);
    visit("steeringSpeed", self.steeringSpeed);
    visit("fullLockSpeed", self.fullLockSpeed);
    visit("throttleRiseTime", self.throttleRiseTime);
    visit("wheelRadius", self.wheelRadius);
    visit("wheelGrip", self.wheelGrip);
    visit("suspensionRestLength", self.suspensionRestLength);
    visit("suspensionStiffness", self.suspensionStiffness);
    visit("suspensionDamping", self.suspensionDamping);
    visit("rollInfluence", self.rollInfluence);
    visit("wheels", self.wheels);
  }
};

}  // namespace curbside::vehicle
