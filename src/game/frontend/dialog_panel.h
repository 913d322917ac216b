#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class AudioSource;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// A panel that the player dismisses with its own button, such as the shop's short-of-coins dialog: a click, then
// the panel's object hides.
class DialogPanel : public Behaviour {
 public:
  Ref<AudioSource> btnSound;

  void close();

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
