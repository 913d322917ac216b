/*
 * Each frame decides whether this object's vehicle is the active player vehicle, then starts,
 * adjusts or stops the engine and skid loops to match. A vehicle that loses that role falls silent
 * on its next frame.
 */
#include "vehicle/vehicle_sounds.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigid_body.h"
#include "vehicle/drivetrain.h"
#include "vehicle/vehicle_controller.h"
#include "vehicle/vehicle_system.h"

namespace curbside::vehicle {

namespace {

// Called every frame, so play() is reached only while the source is silent; otherwise the loop
// would be started over and over. Pitch and volume are set first so that it starts at the right
// level.
void keep(AudioSource& source, bool heard, float pitch, float volume) {
  if (!heard) {
    if (source.isPlaying()) source.stop();
    return;
  }
  source.setPitch(pitch);
  source.setVolume(volume);
  if (!source.isPlaying()) source.play();
}

}  // namespace

float VehicleSounds::skidLevel(float brake, float speedAlong, float speedAcross) const {
  const float braking = std::abs(speedAlong) >= skidSpeed ? brake : 0.f;
  // Sliding is heard from half of slideSpeed: with 8 km/h, 4 gives 0, 8 gives 0.5 and 12 gives 1.
  // A slideSpeed of 0 turns this part off and avoids dividing by it.
  const float sliding =
      slideSpeed > 0.f ? std::clamp((std::abs(speedAcross) - 0.5f * slideSpeed) / slideSpeed, 0.f, 1.f) : 0.f;
  return std::clamp(std::max(braking, sliding), 0.f, 1.f);
}

void VehicleSounds::onFrame() {
  const VehicleController* vehicle = object().getComponent<VehicleController>();
  // `player` also implies a non-null vehicle, which the uses below rely on.
  const bool player = vehicle && VehicleSystem::of(engine()).activePlayerVehicle() == vehicle;
  if (engineSound)
    keep(*engineSound, player && vehicle->engineRunning, player ? vehicle->enginePitch() : 1.f,
         player ? vehicle->engineVolume() : 0.f);
  if (!skidSound) return;
  float level = 0.f;
  if (player) {
    const RigidBody* body = object().getComponent<RigidBody>();
    const float across =
        body ? glm::dot(body->velocity(), transform().right()) * drivetrain::kMetresPerSecondToKmh : 0.f;
    level = skidLevel(vehicle->brake(), vehicle->speed(), across);
  }
  keep(*skidSound, level > 0.f, 1.f, level);
}

void VehicleSounds::onDisable() {
  if (engineSound) engineSound->stop();
  if (skidSound) skidSound->stop();
}

void VehicleSounds::registerType(TypeRegistry& types) {
  types.add<VehicleSounds>("VehicleSounds")
      .field("engineSound", &VehicleSounds::engineSound)
      .field("skidSound", &VehicleSounds::skidSound)
      .field("skidSpeed", &VehicleSounds::skidSpeed)
      .field("slideSpeed", &VehicleSounds::slideSpeed);
}

}  // namespace curbside::vehicle
