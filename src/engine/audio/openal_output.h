#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/clip_synth.h"

namespace curbside {

class AudioSource;
class AudioSystem;
class Log;

// Plays what AudioSystem says is playing through OpenAL Soft, for the window runtime: one OpenAL source per
// playing AudioSource (its clip, volume, mute, pitch and loop, kept at the source's own clip time) and per one-shot,
// all paused together with the listener's pause. Sound is heard as from the listener, not placed in the world.
// Without a sound device the output stays closed, says so once, and every call does nothing: the game plays on
// silently.
class OpenAlOutput {
 public:
  OpenAlOutput(Log& log, const std::vector<ClipSound>& clips);
  ~OpenAlOutput();
  OpenAlOutput(const OpenAlOutput&) = delete;
  OpenAlOutput& operator=(const OpenAlOutput&) = delete;

  bool open() const { return context_ != nullptr; }

  // After each frame: starts, changes and stops OpenAL sources to match the audio system.
  void update(const AudioSystem& audio);

 private:
  struct Voice {
    unsigned source = 0;
    std::string clip;
    bool seen = false;  // found in this update; the others have stopped
  };

  void upload(const std::vector<ClipSound>& clips);
  void follow(Voice& voice, const std::string& clip, float gain, float pitch, bool loop, double time, bool paused);
  Voice& voiceFor(std::map<std::uintptr_t, Voice>& voices, std::uintptr_t key);
  void sweep(std::map<std::uintptr_t, Voice>& voices);

  Log& log_;
  void* device_ = nullptr;
  void* context_ = nullptr;
  struct Buffer {
    unsigned id = 0;
    double seconds = 0.0;
  };

  std::map<std::string, Buffer> buffers_;
  std::map<std::uintptr_t, Voice> sourceVoices_;   // by AudioSource address, while it plays
  std::map<std::uintptr_t, Voice> oneShotVoices_;  // by one-shot id
};

}  // namespace curbside
