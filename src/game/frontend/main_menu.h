#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class AudioSource;
class SceneObject;
class Text;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// The controller of the main menu, the hub of the front end.
//
// At its first activation it turns the menu music to 0.8, runs time at scale 1 with the listener's pause off,
// writes the first-run defaults (1 under each unlock key, 0.0 under "currency"; an existing entry is never
// overwritten, and nothing is saved), and holds the screen in landscape-left with sleep off. Every frame it shows
// the coin balance in `cash` as "12,500", and while GameConstants::policyPanelOn is true the back key, on its
// release, opens `exitPanel`.
//
// Play leads to "ModeSelection" in 3 s framed by ads: the loading overlay and the medium-rectangle ad at the tap,
// an interstitial at 1.5 s, the ad hidden and the scene changed at 3 s. The other scene buttons change at once.
class MainMenu : public Behaviour {
 public:
  Ref<AudioSource> btnSound;
  Ref<SceneObject> exitPanel;
  Ref<SceneObject> loading;
  Ref<Text> cash;

  static constexpr float kMusicVolume = 0.8f;

  void onStart() override;
  void onFrame() override;

  void toModeSelection();
  void showAd();
  void changeScene();
  void toCharacterSelection();
  void toVestSelection();
  void toMaskSelection();
  void toLevelSelection();
  void RateUs();
  void MoreApps();
  void toggleExitScreen(bool val);
  void YesExit();
  void NoResumePlay();

  static void registerType(TypeRegistry& types);

 private:
  void writeFirstRunDefaults();
  // The side buttons: the click, the loading overlay and the interstitial (the overlay before or after it), then
  // the change at the end of the frame.
  void changeAtOnce(const char* scene, bool overlayBeforeAd);
};

}  // namespace curbside::game
