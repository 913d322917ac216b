#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class AudioSource;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// The back button of a menu screen that has no controller of its own (the vest and mask selections): a click,
// then "MainMenu" at once.
class BackToMainMenu : public Behaviour {
 public:
  Ref<AudioSource> btnSound;

  void toMainMenu();

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
