/*
 * Scrolls a texture by deriving its offset from the game clock every frame, using the renderer
 * cached at start.
 */
#include "game/world/props/animate_arrow_script.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/render/mesh_renderer.h"

namespace curbside::game {

void AnimateArrowScript::onStart() { rend = object().getComponent<MeshRenderer>(); }

void AnimateArrowScript::onFrame() {
  // Computed from total time, not summed per frame, so frame rate causes no drift: 10 s at 0.5
  // gives -5.
  const double offset = engine().clock().time() * scrollSpeed;
  rend->setTextureOffset(0, {static_cast<float>(-offset), 0.f});
}

void AnimateArrowScript::registerType(TypeRegistry& types) {
  types.add<AnimateArrowScript>("AnimateArrowScript")
      .field("rend", &AnimateArrowScript::rend)
      .field("scrollSpeed", &AnimateArrowScript::scrollSpeed);
}

}  // namespace curbside::game
