/*
 * Converts the settings record to and from preferences entries, with the same keys in both
 * directions and flags stored as numbers.
 */
#include "game/state/player_settings.h"

#include <algorithm>

#include "engine/core/preferences_store.h"

namespace curbside::game {

namespace {

constexpr int kSteeringWheelScheme = 2;  // the control scheme's number for the wheel, as scene data spells it

float volume(const PreferencesStore& preferences, const char* key) {
  // A missing entry gives full volume; a stored 1.7 reads as 1 and -0.2 as 0.
  return std::clamp(preferences.getFloat(key, 1.f), 0.f, 1.f);
}

}  // namespace

PlayerSettings PlayerSettings::read(const PreferencesStore& preferences) {
  PlayerSettings settings;
  settings.musicVolume = volume(preferences, kMusicVolume);
  settings.soundVolume = volume(preferences, kSoundVolume);
  // Any number other than 2 reads as the buttons, so a stored 1 becomes 0 at the next write.
  settings.steeringWheel = preferences.getInt(kControlScheme, 0) == kSteeringWheelScheme;
  settings.topView = preferences.getInt(kCameraView, 0) == 1;
  settings.fullscreen = preferences.getInt(kFullscreen, 0) == 1;
  return settings;
}

void PlayerSettings::write(PreferencesStore& preferences) const {
  // Volumes are stored unclamped; read brings them into range.
  preferences.setFloat(kMusicVolume, musicVolume);
  preferences.setFloat(kSoundVolume, soundVolume);
  preferences.setInt(kControlScheme, steeringWheel ? kSteeringWheelScheme : 0);
  preferences.setInt(kCameraView, topView ? 1 : 0);
  preferences.setInt(kFullscreen, fullscreen ? 1 : 0);
}

}  // namespace curbside::game
