#pragma once

#include "game/state/game_constants.h"

namespace curbside::test {

// The process-wide game state at its defaults around a test: make it a member of the fixture, before the members
// that read the state. It resets again at the end, so that no test sees what another one left.
class FreshGameState {
 public:
  FreshGameState() { game::GameConstants::resetForTests(); }
  ~FreshGameState() { game::GameConstants::resetForTests(); }
  FreshGameState(const FreshGameState&) = delete;
  FreshGameState& operator=(const FreshGameState&) = delete;
};

}  // namespace curbside::test
