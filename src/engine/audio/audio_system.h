#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/core/engine_system.h"
#include "engine/core/tracked.h"

namespace curbside {

class AudioSource;
class Engine;
class Log;

// The engine's sound: the clip catalogue, the listener's global pause, and the clocks of everything playing.
// Playback runs in real time, frame by frame, whatever the time scale; while the pause is on every source and
// one-shot stands still and stays playing. Headless runs keep exactly this state with no device opened.
class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);

  // The engine's audio system, added the first time it is asked for.
  static AudioSystem& of(Engine& engine);

  AudioClips& clips() { return clips_; }
  const AudioClips& clips() const { return clips_; }

  // The player's volumes, 0..1, on top of each source's own: one for music, one for every other sound.
  float musicVolume = 1.f;
  float soundVolume = 1.f;
  // How loud `source` is heard: its own volume times the player's volume of its kind; 0 when muted.
  float heardVolume(const AudioSource& source) const;

  bool paused() const { return paused_; }
  void setPaused(bool paused) { paused_ = paused; }

  // Plays a clip once, apart from any source, at `volume` in [0, 1]. An unknown clip is a console warning and
  // plays nothing.
  void playOneShot(std::string_view clip, float volume = 1.f);
  // The clips playing now: those of playing sources and the one-shots, paused ones included.
  std::vector<std::string> playingClips() const;

  void beginFrame(double realSeconds) override;

  // A clip played once apart from any source; `id` tells one playing from another of the same clip.
  struct Voice {
    std::string clip;
    double length;
    float volume;
    double time = 0.0;
    std::uint64_t id = 0;
  };
  // For a sound output: the sources that may be playing (check isPlaying) and the one-shots playing now.
  const std::vector<Ref<AudioSource>>& sources() const { return sources_; }
  const std::vector<Voice>& oneShots() const { return oneShots_; }

 private:
  friend class AudioSource;

  // A source that started playing; it is dropped once it stops or is destroyed.
  void track(AudioSource& source);
  void advance(double seconds);

  Log* log_;
  AudioClips clips_;
  bool paused_ = false;
  std::vector<Ref<AudioSource>> sources_;
  std::vector<Voice> oneShots_;
  std::uint64_t nextVoiceId_ = 1;
};

}  // namespace curbside
