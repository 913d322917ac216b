#include "vehicle/bullet/wheel_ray_vehicle.h"

#include <algorithm>

#include "engine/physics/bullet/collision_groups.h"

namespace curbside::vehicle {

// Bullet casts each wheel's ray from its hard point along its direction for the rest length and the radius, with
// the wheels placed at the start of the step; the box holds them all, with a margin for rounding.
void WheelRaycaster::gather() {
  constexpr btScalar kMargin = 0.01f;
  btVector3 lower(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  btVector3 upper = -lower;
  for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
    const btWheelInfo& wheel = vehicle_->getWheelInfo(i);
    const btVector3& from = wheel.m_raycastInfo.m_hardPointWS;
    const btVector3 to =
        from + wheel.m_raycastInfo.m_wheelDirectionWS * (wheel.getSuspensionRestLength() + wheel.m_wheelsRadius);
    lower.setMin(from);
    lower.setMin(to);
    upper.setMax(from);
    upper.setMax(to);
  }
  const btVector3 margin(kMargin, kMargin, kMargin);
  batch_.gather(*world_, lower - margin, upper + margin, collision::kSolid, chassis_);
  gathered_ = true;
}

void* WheelRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
  RayQuery query;
  query.from = from;
  query.to = to;
  query.groups = collision::kSolid;
  query.ignore = chassis_;
  RayQueryHit hit;
  // Runs inside the simulation step: the plain query, without the world's preparation.
  if (vehicle_ && !gathered_) gather();
  const bool found = vehicle_ ? batch_.castRay(*world_, query, hit) : curbside::castRay(*world_, query, hit);
  if (!found) return nullptr;
  result.m_hitPointInWorld = from.lerp(to, hit.fraction);
  result.m_hitNormalInWorld = hit.normal;
  result.m_distFraction = hit.fraction;
  return const_cast<btCollisionObject*>(hit.object);
}

void WheelRayVehicle::updateVehicle(btScalar step) {
  for (int i = 0; i < getNumWheels(); ++i) placeWheel(m_wheelInfo[i]);
  raycaster_->beginStep(*this);
  for (int i = 0; i < getNumWheels(); ++i) castRay(m_wheelInfo[i]);
  raycaster_->endStep();
  updateSuspension(step);
  pushOnSuspension(step);
  updateFriction(step);
  rollWheels(step);
}

// Bullet's updateWheelTransform up to the axle: the hard point, the suspension's direction and the axle in the world
// from the chassis pose; then the wheel's basis, steering * rolling * (-right, up, forward), whose first column is
// the steered and rolled axle, worked out product by product as Bullet's matrix product does.
void WheelRayVehicle::placeWheel(btWheelInfo& wheel) {
  btWheelInfo::RaycastInfo& ray = wheel.m_raycastInfo;
  const btTransform& chassis = getRigidBody()->getCenterOfMassTransform();
  ray.m_isInContact = false;
  ray.m_hardPointWS = chassis(wheel.m_chassisConnectionPointCS);
  ray.m_wheelDirectionWS = chassis.getBasis() * wheel.m_wheelDirectionCS;
  ray.m_wheelAxleWS = chassis.getBasis() * wheel.m_wheelAxleCS;
  const btVector3 up = -ray.m_wheelDirectionWS;
  const btVector3& right = ray.m_wheelAxleWS;
  const btMatrix3x3 steering(btQuaternion(up, wheel.m_steering));
  const btMatrix3x3 rolling(btQuaternion(right, -wheel.m_rotation));
  const btMatrix3x3 turned = steering * rolling;
  const btVector3 firstColumn(-right[0], -right[1], -right[2]);
  btMatrix3x3& basis = wheel.m_worldTransform.getBasis();
  for (int row = 0; row < 3; ++row) {
    basis[row][getRightAxis()] =
        firstColumn[0] * turned[row][0] + firstColumn[1] * turned[row][1] + firstColumn[2] * turned[row][2];
  }
}

// The wheel's ray from its hard point, placed at the start of the step, down the suspension; where it meets the
// ground the suspension's length and the speed at which it shortens.
void WheelRayVehicle::castRay(btWheelInfo& wheel) {
  btWheelInfo::RaycastInfo& ray = wheel.m_raycastInfo;
  ray.m_isInContact = false;
  const btScalar length = wheel.getSuspensionRestLength() + wheel.m_wheelsRadius;
  ray.m_contactPointWS = ray.m_hardPointWS + ray.m_wheelDirectionWS * length;
  btVehicleRaycaster::btVehicleRaycasterResult hit;
  const void* object = raycaster_->castRay(ray.m_hardPointWS, ray.m_contactPointWS, hit);
  ray.m_groundObject = nullptr;
  if (!object) {
    ray.m_suspensionLength = wheel.getSuspensionRestLength();
    wheel.m_suspensionRelativeVelocity = 0;
    ray.m_contactNormalWS = -ray.m_wheelDirectionWS;
    wheel.m_clippedInvContactDotSuspension = 1;
    return;
  }
  ray.m_contactNormalWS = hit.m_hitNormalInWorld;
  ray.m_isInContact = true;
  ray.m_groundObject = &ground_;
  const btScalar travel = wheel.m_maxSuspensionTravelCm * btScalar(0.01);
  ray.m_suspensionLength =
      std::clamp(hit.m_distFraction * length - wheel.m_wheelsRadius, wheel.getSuspensionRestLength() - travel,
                 wheel.getSuspensionRestLength() + travel);
  ray.m_contactPointWS = hit.m_hitPointInWorld;
  const btScalar denominator = ray.m_contactNormalWS.dot(ray.m_wheelDirectionWS);
  const btRigidBody& chassis = *getRigidBody();
  const btVector3 velocity = chassis.getVelocityInLocalPoint(ray.m_contactPointWS - chassis.getCenterOfMassPosition());
  const btScalar approach = ray.m_contactNormalWS.dot(velocity);
  // A ray that meets the ground at a glancing angle would make the spring's push endless.
  if (denominator >= btScalar(-0.1)) {
    wheel.m_suspensionRelativeVelocity = 0;
    wheel.m_clippedInvContactDotSuspension = btScalar(1) / btScalar(0.1);
  } else {
    const btScalar inverse = btScalar(-1) / denominator;
    wheel.m_suspensionRelativeVelocity = approach * inverse;
    wheel.m_clippedInvContactDotSuspension = inverse;
  }
}

// Bullet's resolveSingleBilateral between the chassis and the ground body: the impulse along the axle that takes
// away a fifth of the sideways speed at the contact. The ground's terms of the Jacobian's diagonal are zeros added
// to the chassis' positive sum, which they leave as it is.
btScalar WheelRayVehicle::sideImpulse(const btVector3& contact, const btVector3& axle) const {
  if (axle.length2() > btScalar(1.1)) return 0;
  const btRigidBody& chassis = *getRigidBody();
  const btVector3 fromChassis = contact - chassis.getCenterOfMassPosition();
  const btVector3 fromGround = contact - ground_.getCenterOfMassPosition();
  const btVector3 velocity = chassis.getVelocityInLocalPoint(fromChassis) - ground_.getVelocityInLocalPoint(fromGround);
  const btVector3 angular = chassis.getCenterOfMassTransform().getBasis().transpose() * fromChassis.cross(axle);
  const btVector3 turning = chassis.getInvInertiaDiagLocal() * angular;
  const btScalar inverseDiagonal = btScalar(1.) / (chassis.getInvMass() + turning.dot(angular));
  const btScalar damping = btScalar(0.2);
  return -damping * axle.dot(velocity) * inverseDiagonal;
}

// Bullet's calcRollingFriction: the brake's (or nothing's) impulse along the ground that stops the wheel's contact,
// shared by the wheels on the ground. The ground body's impulse denominator is a zero.
btScalar WheelRayVehicle::rollingImpulse(const btWheelInfo& wheel, const btVector3& forward, int wheelsOnGround) const {
  const btRigidBody& chassis = *getRigidBody();
  const btVector3& contact = wheel.m_raycastInfo.m_contactPointWS;
  const btScalar limit = wheel.m_brake ? wheel.m_brake : btScalar(0);
  const btScalar inverseDenominator = btScalar(1.f) / chassis.computeImpulseDenominator(contact, forward);
  const btVector3 velocity = chassis.getVelocityInLocalPoint(contact - chassis.getCenterOfMassPosition()) -
                             ground_.getVelocityInLocalPoint(contact - ground_.getCenterOfMassPosition());
  btScalar impulse = -forward.dot(velocity) * inverseDenominator / btScalar(wheelsOnGround);
  btSetMin(impulse, limit);
  btSetMax(impulse, -limit);
  return impulse;
}

// Bullet's updateFriction, loop by loop: each wheel on the ground resists sliding along its axle and, driven or
// braked, pushes along the ground; a wheel asked for more than its grip slides, and its impulses are cut to it.
void WheelRayVehicle::updateFriction(btScalar step) {
  const int wheels = getNumWheels();
  if (wheels == 0) return;
  grips_.resize(static_cast<std::size_t>(wheels));
  int onGround = 0;
  for (int i = 0; i < wheels; ++i) {
    if (m_wheelInfo[i].m_raycastInfo.m_groundObject) ++onGround;
    grips_[static_cast<std::size_t>(i)].sideImpulse = 0;
    grips_[static_cast<std::size_t>(i)].forwardImpulse = 0;
  }
  for (int i = 0; i < wheels; ++i) {
    const btWheelInfo& wheel = m_wheelInfo[i];
    if (!wheel.m_raycastInfo.m_groundObject) continue;
    Grip& grip = grips_[static_cast<std::size_t>(i)];
    const btMatrix3x3& basis = wheel.m_worldTransform.getBasis();
    const int right = getRightAxis();
    grip.axle = -btVector3(basis[0][right], basis[1][right], basis[2][right]);
    const btVector3& normal = wheel.m_raycastInfo.m_contactNormalWS;
    const btScalar along = grip.axle.dot(normal);
    grip.axle -= normal * along;
    grip.axle.normalize();
    grip.forward = normal.cross(grip.axle);
    grip.forward.normalize();
    grip.sideImpulse = sideImpulse(wheel.m_raycastInfo.m_contactPointWS, grip.axle);
  }
  bool sliding = false;
  for (int i = 0; i < wheels; ++i) {
    btWheelInfo& wheel = m_wheelInfo[i];
    Grip& grip = grips_[static_cast<std::size_t>(i)];
    wheel.m_skidInfo = 1;
    if (!wheel.m_raycastInfo.m_groundObject) continue;
    grip.forwardImpulse =
        wheel.m_engineForce != 0.f ? wheel.m_engineForce * step : rollingImpulse(wheel, grip.forward, onGround);
    const btScalar most = wheel.m_wheelsSuspensionForce * step * wheel.m_frictionSlip;
    const btScalar forward = grip.forwardImpulse * btScalar(0.5);
    const btScalar asked = forward * forward + grip.sideImpulse * grip.sideImpulse;
    if (asked > most * most) {
      sliding = true;
      wheel.m_skidInfo *= most / btSqrt(asked);
    }
  }
  if (sliding) {
    for (int i = 0; i < wheels; ++i) {
      Grip& grip = grips_[static_cast<std::size_t>(i)];
      const btScalar skid = m_wheelInfo[i].m_skidInfo;
      if (grip.sideImpulse != btScalar(0.) && skid < btScalar(1.)) {
        grip.forwardImpulse *= skid;
        grip.sideImpulse *= skid;
      }
    }
  }
  btRigidBody& chassis = *getRigidBody();
  for (int i = 0; i < wheels; ++i) {
    const btWheelInfo& wheel = m_wheelInfo[i];
    const Grip& grip = grips_[static_cast<std::size_t>(i)];
    btVector3 at = wheel.m_raycastInfo.m_contactPointWS - chassis.getCenterOfMassPosition();
    if (grip.forwardImpulse != btScalar(0.)) chassis.applyImpulse(grip.forward * grip.forwardImpulse, at);
    if (grip.sideImpulse != btScalar(0.)) {
      // The side impulse acts lower on the chassis by its roll influence, so that it tips the body less. The ground
      // body takes the opposite impulse, which does nothing to a body of no mass.
      const btVector3 up = chassis.getCenterOfMassTransform().getBasis().getColumn(getUpAxis());
      at -= up * (up.dot(at) * (1.f - wheel.m_rollInfluence));
      chassis.applyImpulse(grip.axle * grip.sideImpulse, at);
    }
  }
}

void WheelRayVehicle::pushOnSuspension(btScalar step) {
  btRigidBody& chassis = *getRigidBody();
  for (int i = 0; i < getNumWheels(); ++i) {
    const btWheelInfo& wheel = m_wheelInfo[i];
    const btScalar force = std::min(wheel.m_wheelsSuspensionForce, wheel.m_maxSuspensionForce);
    const btVector3 impulse = wheel.m_raycastInfo.m_contactNormalWS * force * step;
    chassis.applyImpulse(impulse, wheel.m_raycastInfo.m_contactPointWS - chassis.getCenterOfMassPosition());
  }
}

// A wheel on the ground turns with the chassis' speed at its hard point along the ground; one in the air spins on,
// slowing down.
void WheelRayVehicle::rollWheels(btScalar step) {
  const btRigidBody& chassis = *getRigidBody();
  for (int i = 0; i < getNumWheels(); ++i) {
    btWheelInfo& wheel = m_wheelInfo[i];
    const btWheelInfo::RaycastInfo& ray = wheel.m_raycastInfo;
    const btVector3 velocity = chassis.getVelocityInLocalPoint(ray.m_hardPointWS - chassis.getCenterOfMassPosition());
    if (ray.m_isInContact) {
      btVector3 forward = chassis.getCenterOfMassTransform().getBasis().getColumn(getForwardAxis());
      forward -= ray.m_contactNormalWS * forward.dot(ray.m_contactNormalWS);
      wheel.m_deltaRotation = (forward.dot(velocity) * step) / wheel.m_wheelsRadius;
    }
    wheel.m_rotation += wheel.m_deltaRotation;
    wheel.m_deltaRotation *= btScalar(0.99);
  }
}

}  // namespace curbside::vehicle
