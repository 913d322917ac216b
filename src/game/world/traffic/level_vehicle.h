#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

class GamePlayManager;

// A vehicle that belongs to its level, such as the garbage truck of the garbage rounds: when the level starts, the
// player takes its wheel instead of the vehicle chosen in the shop, which is put away until the scene ends. The
// chosen vehicle's completion camera moves over to it, so the final bay orbits the vehicle actually parked, and the
// chase view takes this vehicle's distance and height (a truck is watched from further back than a car).
//
// The object carries the vehicle controller (registered as the player vehicle while enabled) and its body. The
// loader still places the chosen vehicle on the level's start point before it is put away, so that point must lie
// clear of this vehicle.
class LevelVehicle : public Behaviour {
 public:
  Ref<GamePlayManager> gpm;
  glm::vec3 finalCamPosition{6.f, 3.5f, -5.f};  // m, where the completion camera sits, in this vehicle's frame
  float chaseDistance = 6.f;                    // m behind this vehicle that the chase view sits
  float chaseHeight = 2.5f;                     // m above it

  void onStart() override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
