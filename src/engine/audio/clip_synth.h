#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace curbside {

class AudioClips;

// A clip's sound: mono 16-bit samples at kClipSampleRate.
struct ClipSound {
  std::string name;
  std::vector<std::int16_t> samples;
};

inline constexpr int kClipSampleRate = 22050;

// The game's clips, made from formulas at start-up so that no sound files are needed: "click" (a button),
// "alarm" (the seat-belt warning, two beeps a second), "belt" (the belt's latch), "ignition" (the starter catching),
// "engine" (an idle that the revs raise through the pitch), "beep" (the reversing beeper), "crash", "taa" (a
// rising chime), "menu_music", "tick" (the indicator relay), "skid" (tyres sliding), "bump" (a knock of the body).
// Those meant to loop ("alarm", "engine", "beep", "menu_music", "skid") end where they began.
std::vector<ClipSound> synthesiseClips();

// Adds every clip's length to the catalogue, as both runtimes need: the lengths decide when a clip has finished,
// with or without a sound device. Nothing is synthesised.
void addSynthesisedClips(AudioClips& clips);

}  // namespace curbside
