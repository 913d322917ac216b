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

namespace curbside::game {

// A fresh engine with every type a world behaviour's scene uses, and a fresh game state around each test.
class WorldFixture : public test::EngineFixture {
 protected:
  void SetUp() override { GameConstants::resetForTests(); }
  void TearDown() override { GameConstants::resetForTests(); }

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

  // Frames of exactly one physics step each.
  void physicsSteps(int steps) { step(steps, Clock::kFixedStep); }

  SceneObject& object(const std::string& path) {
    SceneObject* found = scene().find(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
  }
  template <class T>
  T& component(const std::string& path) {
    T* found = object(path).getComponent<T>();
    if (!found) throw std::runtime_error("no such component on " + path);
    return *found;
  }
  template <class T>
  void call(T& behaviour, const std::string& operation, const Argument& argument = {}) {
    engine().types().call(behaviour, operation, argument);
  }
};

}  // namespace curbside::game
