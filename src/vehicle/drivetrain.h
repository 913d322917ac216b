#pragma once

#include "vehicle/vehicle_definition.h"

// The engine and gearbox of a vehicle as functions of its definition. Gears: -1 reverse, 0..n-1 forward.
namespace curbside::vehicle::drivetrain {

inline constexpr float kMetresPerSecondToKmh = 3.6f;

int lastForwardGear(const VehicleDefinition& definition);
float gearRatio(const VehicleDefinition& definition, int gear);

// The revs of an engine geared to wheels rolling at `forwardSpeed` m/s, never below idle nor above maxRpm.
float engagedRpm(const VehicleDefinition& definition, int gear, float forwardSpeed);
// The revs of an engine turning freely (neutral, clutch open) one step of `seconds` later.
float freeRpm(const VehicleDefinition& definition, float rpm, float throttle, bool running, float seconds);

// Total drive at the road in newtons, along the vehicle's forward axis (negative in reverse): full torque through
// the gear, none at or past the rev limit or the gear's top speed.
float driveForce(const VehicleDefinition& definition, int gear, float throttle, float rpm, float forwardSpeed);

// The gear the semi-automatic gearbox wants for these revs: one up, one down, or `gear` itself. Reverse stays.
int automaticGear(const VehicleDefinition& definition, int gear, float rpm);

// Where the revs lie between idle (0) and the limit (1).
float revShare(const VehicleDefinition& definition, float rpm);

}  // namespace curbside::vehicle::drivetrain
