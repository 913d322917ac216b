#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class AudioSource;
class TypeRegistry;
}  // namespace curbside

namespace curbside::vehicle {

class VehicleController;

// The sounds of the vehicle on its own object, kept up every frame: the engine loop while the engine runs, its
// pitch and volume following the revs and the load (VehicleController::enginePitch, engineVolume), and the tyres'
// skid while the vehicle brakes hard or slides sideways at speed. Only the active player vehicle is heard; the others
// in the scene stay silent. Either source may be unset.
class VehicleSounds : public Behaviour {
 public:
  Ref<AudioSource> engineSound;  // a looping engine clip
  Ref<AudioSource> skidSound;    // a looping skid clip
  float skidSpeed = 12.f;        // km/h from which braking or sliding is heard
  float slideSpeed = 8.f;        // km/h of sideways speed at which the skid is at full volume

  void onFrame() override;
  void onDisable() override;

  // 0..1: how loud the tyres are, from the brake, the speed along and the speed across (km/h).
  float skidLevel(float brake, float speedAlong, float speedAcross) const;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::vehicle
