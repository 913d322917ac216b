#pragma once

#include <vector>

#include "vehicle/vehicle_definition.h"

namespace curbside::vehicle {

// What a vehicle's maker would print about it: dimensions, mass, engine, brakes, tyres and gearing. The tuning the
// physics needs beyond that (spring rates, where each wheel hangs) follows from it in definition(), so a vehicle's
// data file holds only figures a person can check against a real car.
struct VehicleDataSheet {
  float mass = 1200.f;                                          // kg
  float engineTorque = 180.f;                                   // N·m
  float topSpeed = 160.f;                                       // km/h
  std::vector<float> gearRatios{3.5f, 2.2f, 1.5f, 1.1f, 0.9f};  // forward gears
  float finalDriveRatio = 3.9f;
  float brakeTorque = 1500.f;         // N·m per wheel
  float wheelGrip = 1.2f;             // tyre friction coefficient
  float steeringAngle = 35.f;         // deg at full lock
  float steeringSpeed = 4.f;          // full lock to centre per second on keys and buttons
  float fullLockSpeed = 0.f;          // km/h; see VehicleDefinition
  float throttleRiseTime = 0.f;       // s; see VehicleDefinition
  float wheelRadius = 0.33f;          // m
  float suspensionRestLength = 0.3f;  // m
  float wheelbase = 2.6f;             // m between the front and rear axles
  float track = 1.6f;                 // m between the left and right wheels of an axle

  // The definition the vehicle drives by: the sheet's figures, springs that sag by staticSag of their travel under
  // the vehicle's weight, damping at a tenth of the spring rate, steered front and driven rear wheels mounted where
  // the sagged suspension holds the body. Spring rates are rounded to 100 N/m and damping to 10 N·s/m, the
  // precision a workshop would quote.
  VehicleDefinition definition() const;

  static constexpr float kStaticSag = 0.27f;  // share of the rest length the vehicle's weight compresses

  static constexpr const char* kDataName = "vehicle data sheet";
  template <class Self, class Visit>
  static void visitFields(Self& self, Visit&& visit) {
    visit("mass", self.mass);
    visit("engineTorque", self.engineTorque);
    visit("topSpeed", self.topSpeed);
    visit("gearRatios", self.gearRatios);
    visit("finalDriveRatio", self.finalDriveRatio);
    visit("brakeTorque", self.brakeTorque);
    visit("wheelGrip", self.wheelGrip);
    visit("steeringAngle", self.steeringAngle);
    visit("steeringSpeed", self.steeringSpeed);
    visit("fullLockSpeed", self.fullLockSpeed);
    visit("throttleRiseTime", self.throttleRiseTime);
    visit("wheelRadius", self.wheelRadius);
    visit("suspensionRestLength", self.suspensionRestLength);
    visit("wheelbase", self.wheelbase);
    visit("track", self.track);
  }
};

}  // namespace curbside::vehicle
