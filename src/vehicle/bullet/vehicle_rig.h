#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <vector>

#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/physics/bullet/ray_query.h"
#include "vehicle/vehicle_definition.h"

namespace curbside {
class BulletWorld;
class RigidBody;
}  // namespace curbside

namespace curbside::vehicle {

// Casts a vehicle's wheel rays at the solid groups only, never at its own chassis. The rays of one step are one
// batch: the first gathers what lies around all the wheels' rays, and each ray tests only that.
class WheelRaycaster : public btVehicleRaycaster {
 public:
  WheelRaycaster(btCollisionWorld& world, const btCollisionObject& chassis) : world_(&world), chassis_(&chassis) {}
  // Between these the world stands still while `vehicle` casts the rays of one step; outside, each ray is cast on
  // its own.
  void beginStep(const btRaycastVehicle& vehicle) {
    vehicle_ = &vehicle;
    gathered_ = false;
  }
  void endStep() { vehicle_ = nullptr; }
  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  void gather();

  btCollisionWorld* world_;
  const btCollisionObject* chassis_;
  const btRaycastVehicle* vehicle_ = nullptr;
  bool gathered_ = false;
  RayBatch batch_;
};

// Bullet's raycast vehicle with a step of its own: the same arithmetic in the same order, so the vehicle moves
// exactly as Bullet's would, without the work Bullet does twice or for nobody. Bullet places every wheel at the
// start of the step and again before casting its ray, from the same chassis pose; it works out each wheel's whole
// world pose although its friction reads only the axle; and it hands each wheel on the ground its fixed ground body
// through a call that sets that body's mass afresh every time. Here the wheels are placed once, a wheel's world
// transform (getWheelTransformWS) holds only its axle, as the first column of the basis (the shown wheels come from
// VehicleRig::wheelPose), the ground body is one of the vehicle's own (of no mass, at rest, like Bullet's), and the
// step's rays are one batch. getCurrentSpeedKmHour() is not kept: the speed is the chassis body's.
class WheelRayVehicle : public btRaycastVehicle {
 public:
  WheelRayVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, WheelRaycaster& raycaster)
      : btRaycastVehicle(tuning, chassis, &raycaster), raycaster_(&raycaster) {}
  void updateVehicle(btScalar step) override;

 private:
  void placeWheel(btWheelInfo& wheel);
  void castRay(btWheelInfo& wheel);
  void pushOnSuspension(btScalar step);
  void rollWheels(btScalar step);

  WheelRaycaster* raycaster_;
  btRigidBody ground_{0, nullptr, nullptr};
};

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
