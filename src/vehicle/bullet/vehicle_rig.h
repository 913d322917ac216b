#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "vehicle/bullet/wheel_ray_vehicle.h"
#include "vehicle/vehicle_definition.h"

namespace curbside {
class BulletWorld;
class RigidBody;
}  // namespace curbside

namespace curbside::vehicle {

// A Bullet raycast vehicle on the rigid body of a vehicle object, built from its definition when made. The body
// takes the definition's mass and joins the vehicle chassis group.
class VehicleRig {
 public:
  VehicleRig(BulletWorld& world, RigidBody& chassis, const VehicleDefinition& definition);
  ~VehicleRig();
  VehicleRig(const VehicleRig&) = delete;
  VehicleRig& operator=(const VehicleRig&) = delete;

  // One step's commands: steered wheels turn by `steeringDegrees`, driven wheels share `driveForce` newtons, every
  // braked wheel resists with `brakeForce` newtons and every wheel with the rolling resistance. Bullet ignores the
  // brake of a wheel that is driven, so a caller that brakes passes no drive.
  void command(float steeringDegrees, float driveForce, float brakeForce, float seconds);
  int wheelCount() const { return vehicle_.getNumWheels(); }
  // The body the vehicle rides on, or nullptr once it is destroyed.
  RigidBody* chassis() const { return chassis_.get(); }
  // World pose of a wheel's centre, steering and roll included.
  Pose wheelPose(int wheel) const;

 private:
  BulletWorld* world_;
  Ref<RigidBody> chassis_;
  WheelRaycaster raycaster_;
  WheelRayVehicle vehicle_;
  std::vector<WheelDefinition> wheels_;
  float rollingResistance_;
  int drivenWheels_ = 0;
};

}  // namespace curbside::vehicle
