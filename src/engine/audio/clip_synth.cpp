#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string_view>

#include "engine/audio/audio_clips.h"

namespace curbside {

namespace {

constexpr float kTwoPi = glm::two_pi<float>();
constexpr float kHeadroom = 0.8f;

float tone(float hz, float t) { return std::sin(kTwoPi * hz * t); }

// Repeatable white noise in [-1, 1] from a sample's time.
float noise(float t) {
  auto n = static_cast<std::uint32_t>(t * kClipSampleRate) * 2654435761u;
  n ^= n >> 15;
  n *= 2246822519u;
  n ^= n >> 13;
  return static_cast<float>(n & 0xffffu) / 32767.5f - 1.f;
}

float decay(float t, float perSecond) { return std::exp(-perSecond * t); }

// A note of `length` seconds that starts at `start`: a quick attack and a bell-like fall.
float note(float hz, float t, float start, float length, float fall) {
  const float local = t - start;
  if (local < 0.f || local >= length) return 0.f;
  const float attack = std::min(local / 0.01f, 1.f), release = std::min((length - local) / 0.02f, 1.f);
  return tone(hz, local) * attack * release * decay(local, fall);
}

float click(float t) { return (0.6f * noise(t) + 0.6f * tone(2200.f, t)) * decay(t, 120.f); }

float alarm(float t) {
  const float phase = std::fmod(t, 0.5f);
  return phase < 0.25f ? 0.55f * tone(880.f, t) * std::min({phase / 0.005f, (0.25f - phase) / 0.005f, 1.f}) : 0.f;
}

float belt(float t) {
  float sum = 0.f;
  for (float at : {0.f, 0.07f}) {
    if (t >= at) sum += (0.5f * noise(t) + 0.5f * tone(3100.f, t)) * decay(t - at, 90.f);
  }
  return 0.8f * sum;
}

// The engine's firing: a low fundamental with falling harmonics and a little roughness.
float engineNote(float t, float firingHz) {
  float sum = 0.f;
  for (int harmonic = 1; harmonic <= 6; ++harmonic) sum += tone(firingHz * harmonic, t) / static_cast<float>(harmonic);
  return 0.5f * sum + 0.08f * noise(t);
}

float ignition(float t) {
  constexpr float kCatch = 0.8f;
  if (t < kCatch) {
    const float pulses = 0.5f + 0.5f * tone(11.f, t);  // the starter's cranking
    return 0.45f * pulses * (0.6f * tone(160.f, t) + 0.4f * noise(t));
  }
  const float rev = 1.f + 0.8f * decay(t - kCatch, 4.f);  // a blip as it catches, settling to idle
  return 0.5f * engineNote(t, 40.f * rev) * std::min((1.4f - t) / 0.05f, 1.f);
}

// Whole-hertz partials repeat every second, so the one-second idle loops without a seam.
float engine(float t) { return 0.6f * engineNote(t, 40.f); }

float beep(float t) { return 0.5f * note(1000.f, t, 0.f, 0.5f, 0.f); }

float crash(float t) {
  const float thump = tone(55.f, t) * decay(t, 9.f);
  return 0.9f * noise(t) * decay(t, 6.f) + 0.7f * thump;
}

float taa(float t) {
  constexpr std::array<float, 3> kNotes{1046.5f, 1318.5f, 1568.f};  // C6, E6, G6
  float sum = 0.f;
  for (std::size_t i = 0; i < kNotes.size(); ++i) {
    const float start = 0.12f * static_cast<float>(i);
    sum += note(kNotes[i], t, start, 1.2f - start, 3.f) + 0.3f * note(kNotes[i] * 2.f, t, start, 1.2f - start, 5.f);
  }
  return 0.3f * sum;
}

// Eight bars of two seconds over I-V-vi-IV in C: a bass note on each beat and an arpeggio in eighths.
float menuMusic(float t) {
  constexpr std::array<std::array<float, 3>, 4> kChords{
      {{261.6f, 329.6f, 392.f}, {196.f, 246.9f, 293.7f}, {220.f, 261.6f, 329.6f}, {174.6f, 220.f, 261.6f}}};
  const auto bar = static_cast<std::size_t>(t / 2.f) % kChords.size();
  const auto& chord = kChords[bar];
  const float beatStart = std::floor(t / 0.5f) * 0.5f;
  const float eighthStart = std::floor(t / 0.25f) * 0.25f;
  const auto eighth = static_cast<std::size_t>(t / 0.25f) % 4;
  const float arpeggio = note(chord[eighth % 3] * 2.f, t, eighthStart, 0.25f, 6.f);
  const float bass = note(chord[0] * 0.5f, t, beatStart, 0.5f, 3.f);
  return 0.28f * arpeggio + 0.4f * bass;
}

// The indicator relay: one dry tick, played at each change of the lamp.
float tick(float t) { return (0.5f * noise(t) + 0.7f * tone(1500.f, t)) * decay(t, 260.f); }

// Tyres sliding: noise, rough and loud in the middle band. Meant to loop: it is the same noise all through.
float skid(float t) { return 0.35f * noise(t) * (0.7f + 0.3f * tone(23.f, t)); }

// A dull knock of the body against something: a low thump under a little noise.
float bump(float t) { return (0.8f * tone(70.f, t) + 0.3f * noise(t)) * decay(t, 18.f); }

struct ClipFormula {
  std::string_view name;
  float seconds;
  float (*sample)(float t);
};

constexpr std::array<ClipFormula, 12> kClips{{
    {"click", 0.06f, click},
    {"alarm", 1.f, alarm},
    {"belt", 0.25f, belt},
    {"ignition", 1.4f, ignition},
    {"engine", 1.f, engine},
    {"beep", 1.f, beep},
    {"crash", 0.9f, crash},
    {"taa", 1.2f, taa},
    {"menu_music", 16.f, menuMusic},
    {"tick", 0.04f, tick},
    {"skid", 1.f, skid},
    {"bump", 0.35f, bump},
}};

std::int16_t toSample(float value) {
  return static_cast<std::int16_t>(std::lround(std::clamp(value * kHeadroom, -1.f, 1.f) * 32767.f));
}

}  // namespace

std::vector<ClipSound> synthesiseClips() {
  std::vector<ClipSound> sounds;
  for (const ClipFormula& clip : kClips) {
    ClipSound sound{std::string(clip.name), {}};
    const auto count = static_cast<std::size_t>(std::lround(clip.seconds * kClipSampleRate));
    sound.samples.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      sound.samples.push_back(toSample(clip.sample(static_cast<float>(i) / kClipSampleRate)));
    }
    sounds.push_back(std::move(sound));
  }
  return sounds;
}

void addSynthesisedClips(AudioClips& clips) {
  for (const ClipFormula& clip : kClips) clips.add(std::string(clip.name), clip.seconds);
}

}  // namespace curbside
