/*
 * Mirrors the audio system's state into OpenAL. The constructor opens the device and uploads every
 * clip to a buffer; each update() then marks all voices unseen, finds or creates a voice for each
 * playing source and one-shot, brings it in line, and sweeps away those still unseen. The audio
 * system's clocks lead and OpenAL follows: nothing is reported back. A null context means the
 * output is closed.
 */
#include "engine/audio/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace curbside {

namespace {
// OpenAL refuses a pitch of 0; a source at a lower pitch plays this slowly.
constexpr float kSlowestPitch = 0.01f;
// A source further than this from its clip time is moved there (a restart, a clip resumed after a hitch).
constexpr double kDriftSeconds = 0.12;

ALCdevice* device(void* handle) { return static_cast<ALCdevice*>(handle); }
ALCcontext* context(void* handle) { return static_cast<ALCcontext*>(handle); }
}  // namespace

OpenAlOutput::OpenAlOutput(Log& log, const std::vector<ClipSound>& clips) : log_(log) {
  device_ = alcOpenDevice(nullptr);
  if (device_) context_ = alcCreateContext(device(device_), nullptr);
  // Reached with a null context also when no device opened, so one branch cleans up after all
  // three failures.
  if (!context_ || !alcMakeContextCurrent(context(context_))) {
    log_.warning("No sound device could be opened; the game plays on without sound.");
    if (context_) alcDestroyContext(context(context_));
    if (device_) alcCloseDevice(device(device_));
    // open() tests the context, so clearing it turns update() and the destructor into no-ops.
    context_ = device_ = nullptr;
    return;
  }
  upload(clips);
}

OpenAlOutput::~OpenAlOutput() {
  if (!open()) return;
  // Sources go before buffers, since OpenAL will not delete a buffer that is still attached to a
  // source. The context is then released before it is destroyed, and the device is closed last.
  for (auto* voices : {&sourceVoices_, &oneShotVoices_}) {
    for (auto& [key, voice] : *voices) alDeleteSources(1, &voice.source);
  }
  for (auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context(context_));
  alcCloseDevice(device(device_));
}

void OpenAlOutput::upload(const std::vector<ClipSound>& clips) {
  for (const ClipSound& clip : clips) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so `clips` is not needed after the constructor.
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), kClipSampleRate);
    // Mono means one sample per step of time: 1323 samples at 22050 a second last 0.06 s.
    buffers_[clip.name] = {buffer, static_cast<double>(clip.samples.size()) / kClipSampleRate};
  }
}

void OpenAlOutput::update(const AudioSystem& audio) {
  if (!open()) return;
  for (auto* voices : {&sourceVoices_, &oneShotVoices_}) {
    for (auto& [key, voice] : *voices) voice.seen = false;
  }
  for (const auto& ref : audio.sources()) {
    const AudioSource* source = ref.get();
    // The system's list may still hold stopped or destroyed sources. Skipping them leaves their
    // voices unseen, and the sweep removes them.
    if (!source || !source->isPlaying()) continue;
    Voice& voice = voiceFor(sourceVoices_, reinterpret_cast<std::uintptr_t>(source));  // NOLINT: an identity key
    follow(voice, source->clip, audio.heardVolume(*source), source->pitch(), source->loop, source->time(),
           audio.paused());
  }
  for (const AudioSystem::Voice& shot : audio.oneShots()) {
    Voice& voice = voiceFor(oneShotVoices_, static_cast<std::uintptr_t>(shot.id));
    follow(voice, shot.clip, shot.volume * audio.soundVolume, 1.f, false, shot.time, audio.paused());
  }
  sweep(sourceVoices_);
  sweep(oneShotVoices_);
}

OpenAlOutput::Voice& OpenAlOutput::voiceFor(std::map<std::uintptr_t, Voice>& voices, std::uintptr_t key) {
  Voice& voice = voices[key];
  // A new map entry starts with source 0, which marks a voice that has no OpenAL source yet.
  if (!voice.source) {
    alGenSources(1, &voice.source);
    // Position zero relative to the listener puts the sound at the ears, so distance and direction
    // do not change it.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0.f, 0.f, 0.f);
  }
  voice.seen = true;
  return voice;
}

void OpenAlOutput::follow(Voice& voice, const std::string& clip, float gain, float pitch, bool loop, double time,
                          bool paused) {
  const auto buffer = buffers_.find(clip);
  if (buffer == buffers_.end()) return;  // a clip with a length but no sound: kept silent
  if (voice.clip != clip) {
    // OpenAL refuses a new buffer on a playing or paused source, so it is stopped first.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer->second.id));
    voice.clip = clip;
  }
  alSourcef(voice.source, AL_GAIN, gain);
  alSourcef(voice.source, AL_PITCH, std::max(pitch, kSlowestPitch));
  alSourcei(voice.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  ALint state = AL_STOPPED;
  alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
  // Pitch 0 stops the clip's clock, so the source is paused rather than left creeping on at the
  // slowest pitch. A voice that has not started yet stays unstarted until this clears.
  if (paused || pitch <= 0.f) {
    if (state == AL_PLAYING) alSourcePause(voice.source);
    return;
  }
  ALfloat offset = 0.f;
  alGetSourcef(voice.source, AL_SEC_OFFSET, &offset);
  // Small differences are left alone, because moving a source on every frame would be heard as
  // clicks.
  double drift = std::abs(static_cast<double>(offset) - time);
  // In a 1 s loop, offset 0.98 and time 0.03 differ by 0.95, but across the seam by only 0.05, so
  // nothing is moved.
  if (loop) drift = std::min(drift, buffer->second.seconds - drift);  // across the seam of a loop
  // A stopped source takes the offset at its next play.
  if (drift > kDriftSeconds) alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(time));
  // Starts a new voice and resumes a paused one, which goes on from where it stood.
  if (state != AL_PLAYING) alSourcePlay(voice.source);
}

void OpenAlOutput::sweep(std::map<std::uintptr_t, Voice>& voices) {
  for (auto it = voices.begin(); it != voices.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    alSourceStop(it->second.source);
    alDeleteSources(1, &it->second.source);
    // erase() returns the next entry, so the loop does not step past it.
    it = voices.erase(it);
  }
}

}  // namespace curbside
