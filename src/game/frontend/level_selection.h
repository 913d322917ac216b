#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "engine/core/tracked.h"

namespace curbside {
class AsyncSceneLoad;
class AudioSource;
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// The controller of the level selection: the grid of the chosen mode, with every level up to the mode's stored
// highest playable level open (missing entries count as 1) and every later one locked.
//
// `modes` holds one grid per mode, entry activeMode - 1 is shown. `locks`, `locks1` and `locks2` hold the lock
// images of modes 1, 2 and 3 in level order (entry i belongs to level i + 1); the parent of each lock image carries
// that level's button. A list's length is the number of levels of its mode.
//
// An open level is stored in GameConstants::activeLevel at the tap; 3 s later, the medium-rectangle ad up all the
// while and no interstitial, the routine loadedScreen loads "VehicleSelection" asynchronously.
class LevelSelection : public Behaviour {
 public:
  Ref<AudioSource> btnSound;
  Ref<SceneObject> loading;
  std::vector<Ref<SceneObject>> modes;
  std::vector<Ref<SceneObject>> locks;
  std::vector<Ref<SceneObject>> locks1;
  std::vector<Ref<SceneObject>> locks2;
  // The load started by loadedScreen; empty before.
  std::shared_ptr<AsyncSceneLoad> async;

  void onStart() override;

  void selectLevel(int num);
  // True when level `leveltoCheck` of mode 1 (2, 3) is open.
  bool checkIfLocked(int leveltoCheck) const;
  bool checkIfLocked1(int leveltoCheck) const;
  bool checkIfLocked2(int leveltoCheck) const;
  void checkLevelsAreLocked();
  void LoadScreen();
  void showAd();
  void changeScene();
  Routine loadedScreen();
  void toGamePlay();
  void toCharacterSelection();
  void toVehicleSelection();
  void toModeSelection();
  void toMainMenu();

  static void registerType(TypeRegistry& types);

 private:
  bool isOpen(std::string_view unlockKey, int level) const;
  void showLocks(const std::vector<Ref<SceneObject>>& levelLocks, std::string_view unlockKey);
  void changeAtOnce(const char* scene);
};

}  // namespace curbside::game
