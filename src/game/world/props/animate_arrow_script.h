#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class MeshRenderer;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// A scrolling arrow texture: every frame the texture of the own renderer's first material is shifted to
// (-(scaled seconds since the game started x scrollSpeed), 0), so the arrows run along the surface and stand
// still while the game is paused.
class AnimateArrowScript : public Behaviour {
 public:
  Ref<MeshRenderer> rend;    // the own renderer, taken at first activation
  float scrollSpeed = 0.5f;  // texture units per second

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
