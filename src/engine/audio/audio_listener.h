#pragma once

#include "engine/core/behaviour.h"

namespace curbside {

class TypeRegistry;

// The ears of the scene, usually on the main camera: positional sound is heard from this object. The
// listener's pause is global and kept by AudioSystem (paused / setPaused), so it outlives scene changes.
class AudioListener : public Behaviour {
 public:
  static void registerType(TypeRegistry& types);
};

}  // namespace curbside
