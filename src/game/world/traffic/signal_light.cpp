/*
 * Records the light's colour as one flag in the shared game state, true for green and false for
 * red, so the latest call decides its value.
 */
#include "game/world/traffic/signal_light.h"

#include "engine/core/type_builder.h"
#include "game/state/game_constants.h"

namespace curbside::game {

void SignalLight::greenSignOn() { GameConstants::get().signalSignCheck = true; }

void SignalLight::redSignOn() { GameConstants::get().signalSignCheck = false; }

void SignalLight::registerType(TypeRegistry& types) {
  types.add<SignalLight>("SignalLight")
      .operation("greenSignOn", &SignalLight::greenSignOn)
      .operation("redSignOn", &SignalLight::redSignOn);
}

}  // namespace curbside::game
