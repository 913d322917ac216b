#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"
#include "vehicle/indicator_state.h"
#include "vehicle/vehicle_data_sheet.h"
#include "vehicle/vehicle_definition.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::vehicle {

class VehicleRig;
class VehicleSystem;

// Drives the rigid body of its object as a vehicle on ray-cast wheels. Every physics step it reads the driver (when
// it accepts driver input: keyboard and the on-screen control panel), works out the engine's revs and drive through
// the gear, and commands the wheels. Gears are -1 reverse and 0..n-1 forward; neutral is the separate neutral-gear
// flag (the park flag), with which no drive reaches the wheels whatever the gear. A gear change takes
// definition.gearShiftTime of scaled time without drive.
//
// The definition is read when the vehicle first steps; the rigid body takes its mass. Scene data gives either the
// definition itself or a data sheet, from which the definition is worked out (VehicleDataSheet::definition).
class VehicleController : public Behaviour {
 public:
  VehicleDefinition definition;
  bool registerAsPlayer = false;  // registers itself as the active player vehicle while enabled
  bool engineRunning = true;
  bool acceptsDriverInput = true;
  bool neutralGear = false;
  bool semiAutomaticGear = true;  // forward gears change by themselves with the revs
  IndicatorState indicatorState = IndicatorState::Off;
  bool lightsOn = false;
  // Engine sound while the engine runs: pitch and volume climb with the revs from these minimums, never below them.
  float minEngineSoundPitch = 0.9f;
  float maxEngineSoundPitch = 1.8f;
  float minEngineSoundVolume = 0.3f;
  float maxEngineSoundVolume = 1.f;
  std::vector<Ref<SceneObject>> wheelObjects;  // shown wheels, in the order of definition.wheels; may be empty

  VehicleController();
  ~VehicleController() override;

  const VehicleDataSheet& dataSheet() const { return dataSheet_; }
  // Replaces the definition with the one the sheet gives.
  void useDataSheet(const VehicleDataSheet& sheet);

  void startEngine() { engineRunning = true; }
  void stopEngine() { engineRunning = false; }
  // Starts the gear-change routine toward `gear` (clamped to -1..n-1); a change under way is replaced.
  void startGearChange(int gear);
  void gearUp() { startGearChange(changingGear() ? targetGear_ + 1 : gear_ + 1); }
  void gearDown() { startGearChange(changingGear() ? targetGear_ - 1 : gear_ - 1); }
  void toggleLights() { lightsOn = !lightsOn; }

  int currentGear() const { return gear_; }
  bool changingGear() const { return gearRoutine_ != 0; }
  float speed() const;  // km/h along the vehicle's forward axis, negative backward
  float engineRpm() const { return rpm_; }
  float enginePitch() const;
  float engineVolume() const;  // 0 while the engine is off
  // What the wheels were commanded with in the last physics step.
  float steering() const { return steering_; }  // -1..1
  float throttle() const { return throttle_; }  // 0..1
  float brake() const { return brake_; }        // 0..1
  // Degrees of the steered wheels at full steering when driving at `kmh` either way (definition.fullLockSpeed).
  float steeringLock(float kmh) const;

  void onEnable() override;
  void onDisable() override;
  void onPhysicsStep() override;
  void onFrame() override;

  static void registerType(TypeRegistry& types);

 private:
  Routine gearChange(int gear);
  void readDriver(float seconds);
  void runEngine(float forwardSpeed, float seconds);
  float forwardSpeed() const;
  void rememberWheelLays();
  void showWheels();

  VehicleDataSheet dataSheet_;
  // Each shown wheel's turn in the vehicle before the rig first poses it: how the data lays the wheel's model on its
  // axle (the wheel template's model stands its axle up; the data turns it onto the vehicle's x axis). The rig's pose
  // turns the axle, so each shown pose keeps this lay under it.
  std::vector<glm::quat> wheelLays_;
  std::unique_ptr<VehicleRig> rig_;
  VehicleSystem* system_ = nullptr;  // the engine's; systems live as long as the engine
  int gear_ = 0;
  int targetGear_ = 0;
  std::uint64_t gearRoutine_ = 0;
  float rpm_ = 0.f;
  float steering_ = 0.f;
  float throttle_ = 0.f;
  float brake_ = 0.f;
};

}  // namespace curbside::vehicle
