#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <vector>

#include "engine/physics/bullet/ray_query.h"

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
// step's rays are one batch. The friction is Bullet's too, with the ground body's share of each impulse left out
// where it is a zero that changes no sum, and without a relative velocity Bullet works out and then overwrites.
// getCurrentSpeedKmHour() is not kept: the speed is the chassis body's.
class WheelRayVehicle : public btRaycastVehicle {
 public:
  WheelRayVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, WheelRaycaster& raycaster)
      : btRaycastVehicle(tuning, chassis, &raycaster), raycaster_(&raycaster) {}
  void updateVehicle(btScalar step) override;
  void updateFriction(btScalar step) override;

 private:
  // A wheel's grip on the ground in one step: along its axle and along the ground ahead of it.
  struct Grip {
    btVector3 axle{0, 0, 0};
    btVector3 forward{0, 0, 0};
    btScalar sideImpulse = 0;
    btScalar forwardImpulse = 0;
  };
  btScalar sideImpulse(const btVector3& contact, const btVector3& axle) const;
  btScalar rollingImpulse(const btWheelInfo& wheel, const btVector3& forward, int wheelsOnGround) const;

  void placeWheel(btWheelInfo& wheel);
  void castRay(btWheelInfo& wheel);
  void pushOnSuspension(btScalar step);
  void rollWheels(btScalar step);

  WheelRaycaster* raycaster_;
  btRigidBody ground_{0, nullptr, nullptr};
  std::vector<Grip> grips_;
};

}  // namespace curbside::vehicle
