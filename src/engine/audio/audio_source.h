#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

namespace curbside {

class TypeRegistry;

// A sound player on a scene object. It plays `clip` from the catalogue of AudioSystem; the clip's time runs in
// real seconds times the pitch, stands still while the listener is paused, and a clip that does not loop stops
// by itself at its end. Only a source that is active and enabled plays: play() on another one is a console
// warning, and a source that stops being active and enabled stops playing.
class AudioSource : public Behaviour {
 public:
  std::string clip;
  bool loop = false;
  // Plays `clip` from the start each time the source becomes active and enabled, the first time when it loads.
  bool playOnLoad = false;
  // A muted source plays on without being heard.
  bool mute = false;
  // Music is heard at the player's music volume, every other source at the sound volume (AudioSystem).
  bool music = false;

  float volume() const { return volume_; }
  // Limited to [0, 1].
  void setVolume(float volume);
  float pitch() const { return pitch_; }
  // The playback rate: 1 as recorded, 2 twice as fast and an octave higher. Negative rates are taken as 0.
  void setPitch(float pitch);

  // Plays `clip` from its start, also when it is playing already. An unknown clip is a console warning and
  // leaves the source as it was.
  void play();
  void stop();
  // Plays another clip once at this source's volume, beside whatever the source plays.
  void playOneShot(std::string clipName);
  bool isPlaying() const { return playing_; }
  // Seconds into the clip, 0 when stopped.
  double time() const { return time_; }

  void onLoad() override;
  void onEnable() override;
  void onDisable() override;

  static void registerType(TypeRegistry& types);

 private:
  friend class AudioSystem;
  bool canPlay(std::string_view clipName) const;
  void advance(double realSeconds);

  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool playing_ = false;
  double time_ = 0.0;
  double length_ = 0.0;
};

}  // namespace curbside
