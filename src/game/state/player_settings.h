#pragma once

namespace curbside {
class PreferencesStore;
}

namespace curbside::game {

// The player's own settings, saved in the preferences store under keys of their own, apart from the progress
// keys of the game state. A missing or out-of-range entry reads as the default.
struct PlayerSettings {
  static constexpr const char* kMusicVolume = "musicVolume";      // float 0..1
  static constexpr const char* kSoundVolume = "soundVolume";      // float 0..1
  static constexpr const char* kControlScheme = "controlScheme";  // int: 0 touch buttons, 2 steering wheel
  static constexpr const char* kCameraView = "cameraView";        // int: 0 behind the vehicle, 1 from above
  static constexpr const char* kFullscreen = "fullscreen";        // int: 0 a window, 1 the whole screen

  float musicVolume = 1.f;
  float soundVolume = 1.f;
  bool steeringWheel = false;  // the on-screen steering wheel rather than the left and right buttons
  bool topView = false;
  bool fullscreen = false;

  static PlayerSettings read(const PreferencesStore& preferences);
  // Writes every setting; the caller saves the store.
  void write(PreferencesStore& preferences) const;
};

}  // namespace curbside::game
