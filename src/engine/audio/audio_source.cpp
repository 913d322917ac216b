/*
 * Keeps a source's playing flag and clip clock, while AudioSystem holds the list of started
 * sources and moves their clocks from its beginFrame. play() checks the source and the clip,
 * resets the clock and joins that list. stop() only resets the source's own state, and the system
 * drops it from the list at a later advance.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside {

void AudioSource::setVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::setPitch(float pitch) { pitch_ = std::max(pitch, 0.f); }

void AudioSource::play() {
  if (!canPlay(clip)) return;
  AudioSystem& audio = AudioSystem::of(engine());
  playing_ = true;
  time_ = 0.0;
  // canPlay() has just found this length, so the optional holds a value. It is copied here:
  // changing `clip` during play keeps the old length until the next play().
  length_ = *audio.clips().length(clip);
  audio.track(*this);
}

void AudioSource::stop() {
  // The system's list is left alone because advance() can call stop() while the system is looping
  // over that list.
  playing_ = false;
  time_ = 0.0;
}

void AudioSource::playOneShot(std::string clipName) {
  if (canPlay(clipName)) AudioSystem::of(engine()).playOneShot(clipName, volume_);
}

// The system exists before the first sound plays: sounds may start inside another system's step, where adding
// a system to the engine is not allowed.
void AudioSource::onLoad() { AudioSystem::of(engine()); }

void AudioSource::onEnable() {
  if (playOnLoad) play();
}

void AudioSource::onDisable() { stop(); }

bool AudioSource::canPlay(std::string_view clipName) const {
  const std::string where = "AudioSource on '" + object().path() + "': ";
  if (!isActiveAndEnabled()) {
    engine().log().warning(where + "cannot play while the source is inactive or disabled");
    return false;
  }
  if (!AudioSystem::of(engine()).clips().length(clipName)) {
    engine().log().warning(where + "unknown sound clip '" + std::string(clipName) + "'");
    return false;
  }
  return true;
}

void AudioSource::advance(double realSeconds) {
  // Pitch scales the clock: 0.5 s at pitch 2 moves it by 1 s, and pitch 0 holds it still while the
  // source stays playing.
  time_ += realSeconds * pitch_;
  if (time_ < length_) return;
  if (loop) {
    // The overshoot is kept: a 1 s loop that reaches 1.05 goes on from 0.05, so the loop does not
    // slip against real time.
    time_ = std::fmod(time_, length_);
  } else {
    stop();
  }
}

void AudioSource::registerType(TypeRegistry& types) {
  types.add<AudioSource>("AudioSource")
      .field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("playOnLoad", &AudioSource::playOnLoad)
      .field("mute", &AudioSource::mute)
      .field("music", &AudioSource::music)
      .property<float>("volume", &AudioSource::volume, &AudioSource::setVolume)
      .property<float>("pitch", &AudioSource::pitch, &AudioSource::setPitch)
      .operation("play", &AudioSource::play)
      .operation("stop", &AudioSource::stop)
      .operation("playOneShot", &AudioSource::playOneShot)
      .operation("setVolume", &AudioSource::setVolume);
}

}  // namespace curbside
