#pragma once

#include "engine/core/behaviour.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// A traffic light's report to the rest of the game: the scene calls these when the light changes, and the
// traffic-light zones score by the game state's signalSignCheck. The light does not stop traffic.
class SignalLight : public Behaviour {
 public:
  void greenSignOn();
  void redSignOn();

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
