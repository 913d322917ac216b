#pragma once

#include "engine/core/behaviour.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// On a collider of the player's vehicle: takes that collider out of play for obstacles and zones during a rewind,
// which only count colliders tagged "Player", and puts it back afterwards.
class TagChecker : public Behaviour {
 public:
  void tagChanger();
  void tagRechanger();

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
