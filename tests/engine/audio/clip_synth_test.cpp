/*
 * Synthesises the game's sound clips and compares them with the catalogue that tells the engine
 * their lengths. The two must agree, because one holds the samples and the other the times. Looped
 * clips are also checked at the point where the end meets the start.
 */
#include "engine/audio/clip_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/audio_clips.h"

namespace curbside {
namespace {

// Loudness as a share of full scale. An empty clip divides 0 by 0, and the resulting NaN fails the
// caller's comparison.
double rms(const std::vector<std::int16_t>& samples) {
  double sum = 0;
  for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size())) / 32767.0;
}

TEST(ClipSynth, MakesEveryClipTheScenesNameAtTheLengthTheCatalogueHolds) {
  AudioClips catalogue;
  addSynthesisedClips(catalogue);
  const std::vector<ClipSound> sounds = synthesiseClips();
  std::set<std::string> names;
  for (const ClipSound& sound : sounds) {
    names.insert(sound.name);
    ASSERT_TRUE(catalogue.length(sound.name)) << sound.name;
    EXPECT_NEAR(static_cast<double>(sound.samples.size()) / kClipSampleRate, *catalogue.length(sound.name), 1e-3)
        << sound.name;
    EXPECT_GT(rms(sound.samples), 0.02) << sound.name << " is silent";
  }
  // The loop above sees only clips that were made, so this list is what notices a missing one.
  for (const char* name : {"click", "alarm", "belt", "ignition", "engine", "beep", "crash", "taa", "menu_music"}) {
    EXPECT_TRUE(names.count(name)) << name;
  }
}

// A loop's last sample leads into its first without a click: the step across the seam is no larger than the
// clip's usual steps.
TEST(ClipSynth, LoopsJoinWithoutASeam) {
  for (const ClipSound& sound : synthesiseClips()) {
    // The other clips may begin and end at different levels.
    if (sound.name != "engine" && sound.name != "alarm" && sound.name != "beep" && sound.name != "menu_music") continue;
    int largestStep = 0;
    for (std::size_t i = 1; i < sound.samples.size(); ++i) {
      largestStep = std::max(largestStep, std::abs(sound.samples[i] - sound.samples[i - 1]));
    }
    EXPECT_LE(std::abs(sound.samples.front() - sound.samples.back()), largestStep) << sound.name;
  }
}

}  // namespace
}  // namespace curbside
