#pragma once

#include "engine/core/behaviour.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// On each player vehicle, beside its vehicle controller: every frame while that controller is the active player
// vehicle, brings leftCheck, rightCheck and hazardCheck of the game state in line with its indicator state (see
// applyIndicatorState). A vehicle that is not the one being driven leaves the flags alone, so a parked first
// vehicle of a hand-over level does not overwrite the second vehicle's indicators.
class IndicatorFlags : public Behaviour {
 public:
  void onFrame() override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
