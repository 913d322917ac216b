#include "vehicle/bullet/vehicle_rig.h"

#include <algorithm>

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/bullet_world.h"
#include "engine/physics/bullet/convert.h"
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
    // Bullet leaves a new wheel's ray unset until the vehicle's first step casts it, and a wheel shown before then
    // (its rig made while the chassis is still out of the world's step) stood wherever the memory happened to put
    // it, often metres off its axle. It hangs at its rest length until its ray finds the ground.
    info.m_raycastInfo.m_suspensionLength = definition.suspensionRestLength;
    info.m_raycastInfo.m_isInContact = false;
    info.m_raycastInfo.m_groundObject = nullptr;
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
