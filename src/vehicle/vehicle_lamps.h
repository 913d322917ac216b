#pragma once

#include <cstddef>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"
#include "vehicle/blinker.h"

namespace curbside {
class MeshRenderer;
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::vehicle {

class VehicleController;

// Lights the lamps of a vehicle's body model from the vehicle's state: the tail lamps glow while it brakes, the
// reverse lamps in reverse gear, each side's indicators blink with its indicator (both with the hazard lights).
// It sits on the body's object, whose MeshRenderer draws the model; `vehicle` is the object with the
// VehicleController (by default the body's parent). Data: {"type": "VehicleLamps", "blinkInterval": 0.4}.
class VehicleLamps : public Behaviour {
 public:
  // The parts of the vehicle models that light, by their place in the model.
  static constexpr std::size_t kTailLamps = 4;
  static constexpr std::size_t kReverseLamps = 5;
  static constexpr std::size_t kLeftIndicators = 6;
  static constexpr std::size_t kRightIndicators = 7;

  Ref<SceneObject> vehicle;
  float blinkInterval = 0.4f;  // s

  void onFrame() override;

  static void registerType(TypeRegistry& types);

 private:
  const VehicleController* controller() const;

  Blinker left_;
  Blinker right_;
};

}  // namespace curbside::vehicle
