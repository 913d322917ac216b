#include "vehicle/bullet/vehicle_rig.h"

#include <algorithm>

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/bullet/collision_groups.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/ray_query.h"
#include "engine/physics/rigid_body.h"

namespace curbside::vehicle {

namespace {

constexpr float kGravity = 9.81f;
// A wheel's spring may push with up to this many times its share of the vehicle's weight: enough for kerbs and
// landings, short of launching the vehicle off a bad contact.
constexpr float kSuspensionForceHeadroom = 4.f;
constexpr float kCentimetres = 100.f;

// Bullet's spring and damper rates are per kilogram of chassis; the definition gives them per wheel in N/m and N·s/m.
void tune(btWheelInfo& wheel, const VehicleDefinition& definition) {
  const auto wheels = static_cast<float>(std::max<std::size_t>(definition.wheels.size(), 1));
  wheel.m_suspensionStiffness = definition.suspensionStiffness / definition.mass;
  wheel.m_wheelsDampingCompression = definition.suspensionDamping / definition.mass;
  wheel.m_wheelsDampingRelaxation = definition.suspensionDamping / definition.mass;
  wheel.m_frictionSlip = definition.wheelGrip;
  wheel.m_rollInfluence = definition.rollInfluence;
  wheel.m_maxSuspensionTravelCm = definition.suspensionRestLength * kCentimetres;
  wheel.m_maxSuspensionForce = kSuspensionForceHeadroom * definition.mass * kGravity / wheels;
}

}  // namespace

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

// Bullet's updateWheelTransform up to the axle: its basis is steering * rolling * (-right, up, forward), whose first
// column is the steered and rolled axle, worked out here product by product as Bullet's matrix product does.
void WheelRayVehicle::placeWheel(btWheelInfo& wheel) {
  updateWheelTransformsWS(wheel, false);
  const btVector3 up = -wheel.m_raycastInfo.m_wheelDirectionWS;
  const btVector3& right = wheel.m_raycastInfo.m_wheelAxleWS;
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

VehicleRig::VehicleRig(BulletWorld& world, RigidBody& chassis, const VehicleDefinition& definition)
    : world_(&world),
      chassis_(chassis),
      raycaster_(world.dynamics(), chassis.state().body()),
      vehicle_(btRaycastVehicle::btVehicleTuning(), &chassis.state().body(), raycaster_),
      wheels_(definition.wheels),
      rollingResistance_(definition.rollingResistance) {
  // Bullet's axes are ours: x right, y up, z forward. With the axle along -x a positive engine force drives
  // along +z and a positive steering angle turns toward +x, a right turn.
  vehicle_.setCoordinateSystem(0, 1, 2);
  const btRaycastVehicle::btVehicleTuning tuning;
  for (const WheelDefinition& wheel : wheels_) {
    const btVector3 mount = toBullet(wheel.position - chassis.centerOfMass);
    btWheelInfo& info =
        vehicle_.addWheel(mount, btVector3(0, -1, 0), btVector3(-1, 0, 0), definition.suspensionRestLength,
                          definition.wheelRadius, tuning, wheel.steered);
    tune(info, definition);
    if (wheel.driven) ++drivenWheels_;
  }
  chassis.setMass(definition.mass);
  world_->attachVehicle(chassis, vehicle_);
}

VehicleRig::~VehicleRig() {
  if (RigidBody* chassis = chassis_.get()) world_->detachVehicle(*chassis, vehicle_);
}

void VehicleRig::command(float steeringDegrees, float driveForce, float brakeForce, float seconds) {
  const btScalar steering = glm::radians(steeringDegrees);
  const btScalar drivePerWheel = drivenWheels_ > 0 ? driveForce / static_cast<float>(drivenWheels_) : 0.f;
  // The wheels' fields as Bullet's setters write them, without two calls into the library per value.
  for (int i = 0; i < vehicle_.getNumWheels(); ++i) {
    const WheelDefinition& wheel = wheels_[static_cast<std::size_t>(i)];
    btWheelInfo& info = vehicle_.m_wheelInfo[i];
    info.m_steering = wheel.steered ? steering : 0;
    info.m_engineForce = wheel.driven ? drivePerWheel : 0;
    // Bullet's brake is the largest impulse the wheel may take in one step.
    info.m_brake = ((wheel.braked ? brakeForce : 0) + rollingResistance_) * seconds;
  }
}

// The pose Bullet's updateWheelTransform works out, which the vehicle has already done once this step, without its
// matrices: the suspension's length down from the hard point, and the chassis' rotation turned about its up axis by
// the steering and about its axle by the wheel's roll (the axes addWheel gives: axle along -x, suspension along -y).
Pose VehicleRig::wheelPose(int wheel) const {
  const btWheelInfo& info = vehicle_.getWheelInfo(wheel);
  const btTransform& chassis = vehicle_.getChassisWorldTransform();
  const btVector3 centre = chassis * info.m_chassisConnectionPointCS +
                           chassis.getBasis() * info.m_wheelDirectionCS * info.m_raycastInfo.m_suspensionLength;
  const btQuaternion rotation = chassis.getRotation() * btQuaternion(btVector3(0, 1, 0), info.m_steering) *
                                btQuaternion(btVector3(1, 0, 0), info.m_rotation);
  return {toGlm(centre), toGlm(rotation)};
}

}  // namespace curbside::vehicle
