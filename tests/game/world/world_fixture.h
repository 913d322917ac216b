#pragma once

#include <stdexcept>
#include <string>

#include "engine/anim/register_anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/core/clock.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/register_ui_types.h"
#include "game/gameplay/register_gameplay_types.h"
#include "game/rewind/register_rewind_types.h"
#include "game/state/game_constants.h"
#include "game/world/register_world_types.h"
#include "support/engine_fixture.h"
#include "support/fresh_game_state.h"

namespace curbside::game {

// A fresh engine with every type a world behaviour's scene uses, and a fresh game state around each test.
class WorldFixture : public test::EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    registerPhysicsTypes(types);
    registerAnimTypes(types);
    registerAudioTypes(types);
    registerUiTypes(types);
    registerRenderTypes(types);
    registerGameplayTypes(types);
    registerRewindTypes(types);
    registerWorldTypes(types);
  }

 private:
  test::FreshGameState gameState_;
};

}  // namespace curbside::game
