#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

class GamePlayManager;

// Holds a reference to the gameplay manager for the scene; it does nothing itself.
class LookAtMe : public Behaviour {
 public:
  Ref<GamePlayManager> gpm;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
