#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// Keeps one menu-music object for the whole run. The first controller loaded becomes the instance and moves its
// scene object to the objects that survive scene loads; the copy that comes with a later load of its scene is
// deactivated at once (so that lookups by the "Music" tag in the same and the next frame find the live music) and
// destroyed at the end of the frame. The music is the audio source of that object.
class BgSoundController : public Behaviour {
 public:
  // The live controller, or nullptr before the first has loaded.
  static BgSoundController* Instance() { return instance.get(); }

  void onLoad() override;

  static void registerType(TypeRegistry& types);

 private:
  static inline Ref<BgSoundController> instance;
};

}  // namespace curbside::game
