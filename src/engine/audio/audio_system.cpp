/*
 * Holds the started sources and the one-shots, and moves their clocks once per beginFrame unless
 * paused. Sources keep their own clocks and are only referred to, while one-shots live entirely in
 * this system.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace curbside {

AudioSystem::AudioSystem(Engine& engine) : log_(&engine.log()) {}

float AudioSystem::heardVolume(const AudioSource& source) const {
  if (source.mute) return 0.f;
  // A source at 0.5 with soundVolume at 0.8 is heard at 0.4.
  return source.volume() * (source.music ? musicVolume : soundVolume);
}

AudioSystem& AudioSystem::of(Engine& engine) {
  if (AudioSystem* existing = engine.system<AudioSystem>()) return *existing;
  return engine.addSystem<AudioSystem>(engine);
}

void AudioSystem::playOneShot(std::string_view clip, float volume) {
  const std::optional<double> length = clips_.length(clip);
  if (!length) {
    log_->warning("unknown sound clip '" + std::string(clip) + "'");
    return;
  }
  oneShots_.push_back({std::string(clip), *length, std::clamp(volume, 0.f, 1.f), 0.0, nextVoiceId_++});
}

std::vector<std::string> AudioSystem::playingClips() const {
  std::vector<std::string> clips;
  for (const auto& source : sources_) {
    // Only advance() cleans the list, so stopped or destroyed sources can still be in it here.
    if (source && source->isPlaying()) clips.push_back(source->clip);
  }
  for (const Voice& voice : oneShots_) clips.push_back(voice.clip);
  return clips;
}

void AudioSystem::beginFrame(double realSeconds) {
  if (!paused_) advance(realSeconds);
}

void AudioSystem::track(AudioSource& source) {
  // play() on a source that is already listed must not add it again, or its clock would move twice
  // per frame.
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.emplace_back(source);
}

void AudioSystem::advance(double seconds) {
  // Destroyed sources have to go before the loop below, which dereferences every entry. A source
  // that ends during that loop stays listed until the next advance.
  std::erase_if(sources_, [](const Ref<AudioSource>& source) { return !source || !source->isPlaying(); });
  for (const auto& source : sources_) source->advance(seconds);
  for (Voice& voice : oneShots_) voice.time += seconds;
  std::erase_if(oneShots_, [](const Voice& voice) { return voice.time >= voice.length; });
}

}  // namespace curbside
