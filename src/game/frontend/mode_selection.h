#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class AudioSource;
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// The controller of the mode selection. Mode 1 is always open; mode 2 opens once "unlockedLevels" has reached 10,
// mode 3 once "unlockedLevels1" has (missing entries count as 0). The scene starts with both closed: lock images
// shown, buttons not interactable; this only ever opens them.
//
// `locks`: entry 0 the lock image and entry 2 the button object of mode 2, entries 1 and 3 those of mode 3.
//
// A chosen mode is stored in GameConstants::activeMode at once; "LevelSelection" follows in 3 s with the
// medium-rectangle ad up and no interstitial.
class ModeSelection : public Behaviour {
 public:
  Ref<AudioSource> btnSound;
  Ref<SceneObject> loading;
  std::vector<Ref<SceneObject>> locks;

  // The stored highest playable level that opens the next mode.
  static constexpr int kLevelThatOpensNextMode = 10;

  void onStart() override;

  void SelectMode(int num);
  void toLevelSelection();
  void showAd();
  void changeScene();
  void toMainMenu();

  static void registerType(TypeRegistry& types);

 private:
  void openModeIfReached(std::string_view unlockKey, std::size_t lockEntry, std::size_t buttonEntry);
};

}  // namespace curbside::game
