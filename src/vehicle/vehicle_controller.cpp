/*
 * Once per physics step the driver's request becomes steering, throttle and brake, the forward
 * speed and throttle give the revs, and the resulting drive and brake forces go to the rig. Gear
 * changes run beside this as a routine, and while its handle is set no drive is given. The rig is
 * built in the first physics step that finds an active rigid body and is dropped on disable.
 * onEnable must come first, because it sets the system pointer that readDriver and onDisable use.
 */
#include "vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/bullet/vehicle_rig.h"
#include "vehicle/driver_request.h"
#include "vehicle/drivetrain.h"
#include "vehicle/vehicle_system.h"

namespace curbside::vehicle {

VehicleController::VehicleController() = default;

// Defined here because the unique_ptr to VehicleRig needs the full type, which the header only
// declares.
VehicleController::~VehicleController() = default;

void VehicleController::useDataSheet(const VehicleDataSheet& sheet) {
  dataSheet_ = sheet;
  // The whole definition is replaced, so figures the sheet lacks, such as idleRpm, go back to
  // their defaults.
  definition = sheet.definition();
}

void VehicleController::startGearChange(int gear) {
  gear = clamp(gear, -1, drivetrain::lastForwardGear(definition));
  // During a change the request is compared with the target, so repeating it doesn't restart the
  // wait.
  if (gear == (changingGear() ? targetGear_ : gear_)) return;
  // Left running, the old routine would later set its own gear and clear the new one's handle.
  if (changingGear()) stopRoutine(gearRoutine_);
  gearRoutine_ = startRoutine(gearChange(gear));
}

Routine VehicleController::gearChange(int gear) {
  targetGear_ = gear;
  co_await waitSeconds(definition.gearShiftTime);
  gear_ = gear;
  gearRoutine_ = 0;
}

float VehicleController::forwardSpeed() const {
  const RigidBody* body = rig_ ? rig_->chassis() : nullptr;
  return body ? glm::dot(body->velocity(), transform().forward()) : 0.f;
}

float VehicleController::speed() const { return forwardSpeed() * drivetrain::kMetresPerSecondToKmh; }

float VehicleController::enginePitch() const {
  const float pitch = glm::mix(minEngineSoundPitch, maxEngineSoundPitch, drivetrain::revShare(definition, rpm_));
  return std::max(pitch, minEngineSoundPitch);
}

// With the default range, full throttle at half the rev share gives a load of 0.75 and a volume of
// 0.3 + 0.7 * 0.75 = 0.825.
float VehicleController::engineVolume() const {
  if (!engineRunning) return 0.f;
  // Load is heard as much as revs: a revving engine under throttle is loudest.
  const float load = 0.5f * throttle_ + 0.5f * drivetrain::revShare(definition, rpm_);
  return std::max(glm::mix(minEngineSoundVolume, maxEngineSoundVolume, load), minEngineSoundVolume);
}

void VehicleController::onEnable() {
  system_ = &VehicleSystem::of(engine());
  if (registerAsPlayer) system_->registerPlayerVehicle(*this);
}

void VehicleController::onDisable() {
  // A change cut short by the disable still happens: the routine stops with the object, the gear stays chosen.
  if (changingGear()) {
    stopRoutine(gearRoutine_);
    gear_ = targetGear_;
    // The stopped routine never reaches its own reset, and a handle left here would keep
    // changingGear() true.
    gearRoutine_ = 0;
  }
  rig_.reset();
  if (system_->activePlayerVehicle() == this) system_->deregisterPlayerVehicle();
}

void VehicleController::onPhysicsStep() {
  const auto seconds = static_cast<float>(engine().clock().fixedDeltaTime());
  if (!rig_) {
    RigidBody* body = object().getComponent<RigidBody>();
    if (!body || !body->isActiveAndEnabled()) return;
    rig_ = std::make_unique<VehicleRig>(PhysicsWorld::of(engine()).bullet(), *body, definition);
    // Taken once, before showWheels first turns the wheels; when a rig is rebuilt they already
    // carry an earlier pose.
    if (wheelLays_.empty()) rememberWheelLays();
  }
  // The order matters: runEngine needs this step's throttle, and driveForce needs the revs from
  // runEngine.
  readDriver(seconds);
  const float speedAlong = forwardSpeed();
  runEngine(speedAlong, seconds);
  const bool engaged = engineRunning && !neutralGear && !changingGear();
  float drive = engaged ? drivetrain::driveForce(definition, gear_, throttle_, rpm_, speedAlong) : 0.f;
  if (brake_ > 0.f) drive = 0.f;
  // Torque over radius is the force at the tyre: half brake with the defaults gives 0.5 * 1500 /
  // 0.33, about 2273 N.
  const float brakeForce = brake_ * definition.brakeTorque / definition.wheelRadius;
  rig_->command(steering_ * steeringLock(speedAlong * drivetrain::kMetresPerSecondToKmh), drive, brakeForce, seconds);
  // Comes after the command, so a shift chosen here cuts the drive from the next step on.
  if (semiAutomaticGear && engaged) startGearChange(drivetrain::automaticGear(definition, gear_, rpm_));
}

float VehicleController::steeringLock(float kmh) const {
  kmh = std::abs(kmh);
  // With a fullLockSpeed of 30, driving at 60 km/h leaves 35 * 30 / 60 = 17.5 degrees.
  if (definition.fullLockSpeed <= 0.f || kmh <= definition.fullLockSpeed) return definition.steeringAngle;
  return definition.steeringAngle * definition.fullLockSpeed / kmh;
}

void VehicleController::readDriver(float seconds) {
  DriverRequest request;
  if (acceptsDriverInput) {
    request = DriverRequest::read(engine().input(), system_->controlPanel(), system_->controlScheme());
  }
  // A wheel's position is taken as it is; otherwise a steeringSpeed of 4 allows a change of 0.08
  // in a 0.02 s step.
  steering_ = request.steeringIsWheel ? request.steering
                                      : moveTowards(steering_, request.steering, definition.steeringSpeed * seconds);
  // Only opening is slowed, and the test for a positive rise time also guards the division below.
  const bool opening = request.throttleIsKey && request.throttle > throttle_ && definition.throttleRiseTime > 0.f;
  throttle_ =
      opening ? moveTowards(throttle_, request.throttle, seconds / definition.throttleRiseTime) : request.throttle;
  brake_ = request.brake;
}

void VehicleController::runEngine(float speedAlong, float seconds) {
  const bool geared = engineRunning && !neutralGear && !changingGear();
  rpm_ = geared ? drivetrain::engagedRpm(definition, gear_, speedAlong)
                : drivetrain::freeRpm(definition, rpm_, throttle_, engineRunning, seconds);
}

void VehicleController::onFrame() { showWheels(); }

void VehicleController::rememberWheelLays() {
  const glm::quat vehicleToWorld = transform().rotation();
  // An unset wheel still gets an entry, so that both lists share one index.
  for (const Ref<SceneObject>& wheel : wheelObjects) {
    wheelLays_.push_back(wheel.get() ? glm::inverse(vehicleToWorld) * wheel->transform().rotation()
                                     : glm::quat(1, 0, 0, 0));
  }
}

void VehicleController::showWheels() {
  if (!rig_) return;
  const int count = std::min(rig_->wheelCount(), static_cast<int>(wheelObjects.size()));
  for (int i = 0; i < count; ++i) {
    if (SceneObject* wheel = wheelObjects[static_cast<std::size_t>(i)].get()) {
      const Pose pose = rig_->wheelPose(i);
      // The lay is applied first and the rig's pose after it; swapped, the wheel would turn about
      // the wrong axis.
      wheel->transform().setPositionAndRotation(pose.position, pose.rotation * wheelLays_[static_cast<std::size_t>(i)]);
    }
  }
}

void VehicleController::registerType(TypeRegistry& types) {
  types.add<VehicleController>("VehicleController")
      .field("definition", &VehicleController::definition)
      .property<VehicleDataSheet>("dataSheet", &VehicleController::dataSheet, &VehicleController::useDataSheet)
      .field("registerAsPlayer", &VehicleController::registerAsPlayer)
      .field("engineRunning", &VehicleController::engineRunning)
      .field("acceptsDriverInput", &VehicleController::acceptsDriverInput)
      .field("neutralGear", &VehicleController::neutralGear)
      .field("semiAutomaticGear", &VehicleController::semiAutomaticGear)
      .field("indicatorState", &VehicleController::indicatorState)
      .field("lightsOn", &VehicleController::lightsOn)
      .field("minEngineSoundPitch", &VehicleController::minEngineSoundPitch)
      .field("maxEngineSoundPitch", &VehicleController::maxEngineSoundPitch)
      .field("minEngineSoundVolume", &VehicleController::minEngineSoundVolume)
      .field("maxEngineSoundVolume", &VehicleController::maxEngineSoundVolume)
      .field("wheelObjects", &VehicleController::wheelObjects)
      .operation("startEngine", &VehicleController::startEngine)
      .operation("stopEngine", &VehicleController::stopEngine)
      .operation("startGearChange", &VehicleController::startGearChange)
      .operation("gearUp", &VehicleController::gearUp)
      .operation("gearDown", &VehicleController::gearDown)
      .operation("toggleLights", &VehicleController::toggleLights);
}

}  // namespace curbside::vehicle
