#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

class GamePlayManager;

// The stop sensor of a traffic vehicle, on the vehicle's own object (tagged "Enemy") beside its trigger volume and
// the constant-motion components that drive it. The player's vehicle or another traffic vehicle entering the volume
// halts every constant-motion component of the object and its children; any collider leaving it, whatever its tag,
// lets them go again kResumeSeconds later (scaled time). The release is not tied to what halted the vehicle: a
// pedestrian walking out of the volume releases it too, even with the player still in front. Trigger reports reach
// both sides, so this vehicle's own body driving into another traffic vehicle's volume halts it as well.
class Traffic : public Behaviour {
 public:
  static constexpr double kResumeSeconds = 6.0;

  Ref<GamePlayManager> gpm;   // kept for the scene; unused
  Ref<SceneObject> otherObj;  // the last object that halted this vehicle

  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  // Moves on again when the halting object is still the player's vehicle or traffic by its tag now.
  void resumeMove();

  static void registerType(TypeRegistry& types);

 private:
  bool haltsFor(const SceneObject& other) const;
  void setMotionEnabled(bool enabled);
};

}  // namespace curbside::game
