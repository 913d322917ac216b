/*
 * Keeps one PlayerSettings copy in step with the preferences, the audio system, the level in play
 * and the panel's own widgets. onStart reads the copy; after that each setter changes one member
 * and calls changed(), which saves, applies and redraws everything. A new setting therefore needs
 * its setter, its place in show() and, if it acts at once, a line in one of the apply methods.
 */
#include "game/frontend/settings_panel.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_play_manager.h"
#include "vehicle/vehicle_camera.h"

namespace curbside::game {

void SettingsPanel::onStart() {
  settings_ = PlayerSettings::read(engine().preferences());
  applyVolumes();
  show();
}

// The widgets are refreshed on opening only, from settings_ and not from the preferences.
void SettingsPanel::toggleSettings(bool val) {
  if (panel) panel->setActive(val);
  if (val) show();
}

void SettingsPanel::setMusicVolume(float value) {
  settings_.musicVolume = value;
  changed();
}

void SettingsPanel::setSoundVolume(float value) {
  settings_.soundVolume = value;
  changed();
}

void SettingsPanel::toggleControlScheme() {
  settings_.steeringWheel = !settings_.steeringWheel;
  changed();
}

void SettingsPanel::toggleCameraView() {
  settings_.topView = !settings_.topView;
  changed();
}

void SettingsPanel::toggleFullscreen() {
  settings_.fullscreen = !settings_.fullscreen;
  changed();
}

// The whole settings_ is written, not just the member that changed, so onStart must have filled it
// first; otherwise the defaults would overwrite the saved values.
void SettingsPanel::changed() {
  settings_.write(engine().preferences());
  engine().preferences().save();
  applyVolumes();
  applyToLevel();
  show();
}

void SettingsPanel::applyVolumes() {
  AudioSystem& audio = AudioSystem::of(engine());
  audio.musicVolume = settings_.musicVolume;
  audio.soundVolume = settings_.soundVolume;
}

// A level in play takes the scheme through its manager, whose control button shows the other one.
void SettingsPanel::applyToLevel() {
  GamePlayManager* level = firstActiveInScene<GamePlayManager>(object().scene());
  // In the main menu there is no level, and the saved values wait for the next one to read them.
  if (!level) return;
  level->useControlScheme(settings_.steeringWheel);
  // The scheme is already applied by now, so a missing camera object or VehicleCamera skips the
  // view alone.
  if (level->mainCam) {
    if (auto* camera = level->mainCam->getComponent<vehicle::VehicleCamera>()) camera->topView = settings_.topView;
  }
}

// Each widget is optional, so a panel may leave out some of the controls.
void SettingsPanel::show() {
  if (musicSlider) musicSlider->showValue(settings_.musicVolume);
  if (soundSlider) soundSlider->showValue(settings_.soundVolume);
  if (controlsText) controlsText->text = settings_.steeringWheel ? "Steering wheel" : "Left and right buttons";
  if (viewText) viewText->text = settings_.topView ? "From above" : "Behind the vehicle";
  if (fullscreenText) fullscreenText->text = settings_.fullscreen ? "Full screen" : "Window";
}

void SettingsPanel::registerType(TypeRegistry& types) {
  types.add<SettingsPanel>("SettingsPanel")
      .field("panel", &SettingsPanel::panel)
      .field("musicSlider", &SettingsPanel::musicSlider)
      .field("soundSlider", &SettingsPanel::soundSlider)
      .field("controlsText", &SettingsPanel::controlsText)
      .field("viewText", &SettingsPanel::viewText)
      .field("fullscreenText", &SettingsPanel::fullscreenText)
      .operation("toggleSettings", &SettingsPanel::toggleSettings)
      .operation("setMusicVolume", &SettingsPanel::setMusicVolume)
      .operation("setSoundVolume", &SettingsPanel::setSoundVolume)
      .operation("toggleControlScheme", &SettingsPanel::toggleControlScheme)
      .operation("toggleCameraView", &SettingsPanel::toggleCameraView)
      .operation("toggleFullscreen", &SettingsPanel::toggleFullscreen);
}

}  // namespace curbside::game
