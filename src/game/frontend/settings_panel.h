#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"
#include "game/state/player_settings.h"

namespace curbside {
class SceneObject;
class Slider;
class Text;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// The settings panel of the main menu and of the pause panel: music and sound volume, the control scheme, the camera
// view and the fullscreen window. Each change is saved at once under its own key (PlayerSettings) and takes effect
// at once: the volumes on everything playing, the scheme and the view on the level in play, if there is one (and
// every level starts with them), fullscreen on the window (which the window runtime follows).
class SettingsPanel : public Behaviour {
 public:
  Ref<SceneObject> panel;
  Ref<Slider> musicSlider;
  Ref<Slider> soundSlider;
  Ref<Text> controlsText;    // names the scheme chosen
  Ref<Text> viewText;        // names the view chosen
  Ref<Text> fullscreenText;  // says whether the game fills the screen

  void onStart() override;  // puts the saved volumes into effect and shows every setting

  void toggleSettings(bool val);
  void setMusicVolume(float value);
  void setSoundVolume(float value);
  void toggleControlScheme();
  void toggleCameraView();
  void toggleFullscreen();

  const PlayerSettings& settings() const { return settings_; }

  static void registerType(TypeRegistry& types);

 private:
  void changed();
  void applyVolumes();
  void applyToLevel();
  void show();

  PlayerSettings settings_;
};

}  // namespace curbside::game
