/*
 * Helpers shared by the menu controllers: one treats a missing target as normal and does nothing,
 * the other treats it as an error and throws.
 */
#include "game/frontend/menu_helpers.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "game/state/scene_tags.h"

namespace curbside::game {

void setMusicVolume(Engine& engine, float volume) {
  SceneObject* music = engine.scenes().findWithTag(tags::kMenuMusic);
  // A tagged object without an AudioSource is passed over just like a missing one.
  AudioSource* source = music ? music->getComponent<AudioSource>() : nullptr;
  if (source) source->setVolume(volume);
}

Button& buttonOn(SceneObject& object) {
  Button* button = object.getComponent<Button>();
  if (!button) throw std::logic_error("'" + object.path() + "' has no Button");
  return *button;
}

}  // namespace curbside::game
