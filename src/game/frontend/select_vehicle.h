#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// Shows the chosen vehicle's size class at its first activation: `largeCar` for vehicle 1, `smallCar` for any
// other.
class SelectVehicle : public Behaviour {
 public:
  Ref<SceneObject> largeCar;
  Ref<SceneObject> smallCar;

  void onStart() override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
