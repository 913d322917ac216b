#include "engine/audio/openal_output.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_synth.h"
#include "engine/audio/register_audio_types.h"
#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

// OpenAL Soft's wave writer stands in for a sound card: what the output plays ends up in a file. The library reads
// its configuration once per process, so every test of the program shares one configuration and file.
class OpenAlOutputTest : public EngineFixture {
 protected:
  static void SetUpTestSuite() {
    shared = new TempFolder;
    const auto config =
        shared->write("alsoft.conf", "[general]\ndrivers=wave\n[wave]\nfile=" + wavePath().string() + "\n");
    setenv("ALSOFT_CONF", config.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
  }
  static void TearDownTestSuite() {
    unsetenv("ALSOFT_CONF");
    delete shared;
    shared = nullptr;
  }
  static std::filesystem::path wavePath() { return shared->path() / "mix.wav"; }

  void registerTypes(TypeRegistry& types) override { registerAudioTypes(types); }
  void SetUp() override {
    addSynthesisedClips(AudioSystem::of(engine()).clips());
    loadScene("Cockpit", R"({"objects": [{"name": "Beeper", "components": [
      {"type": "AudioSource", "clip": "beep", "loop": true}]}]})");
    source = scene().find("Beeper")->getComponent<AudioSource>();
  }

  // Plays for `seconds` of real time, frame by frame, then closes the output so the file is complete.
  double loudnessOfRun(double seconds) {
    {
      OpenAlOutput output(engine().log(), synthesiseClips());
      EXPECT_TRUE(output.open());
      const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
      while (std::chrono::steady_clock::now() < end) {
        step(1, 1.0 / 60.0);
        output.update(AudioSystem::of(engine()));
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
      }
    }
    return loudness();
  }

  // The root mean square of the file's samples, 0..1. The writer puts 32-bit float samples (or 16-bit integers)
  // after a "data" chunk header; the bit depth is at byte 34, in the format chunk.
  double loudness() const {
    std::ifstream in(wavePath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t data = bytes.find("data");
    if (bytes.size() < 36 || data == std::string::npos) return 0.0;
    const bool floats = static_cast<unsigned char>(bytes[34]) == 32;
    const std::size_t width = floats ? 4 : 2;
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = data + 8; i + width <= bytes.size(); i += width, ++count) {
      double sample = 0;
      if (floats) {
        float value = 0;
        std::memcpy(&value, bytes.data() + i, 4);
        sample = value;
      } else {
        std::int16_t value = 0;
        std::memcpy(&value, bytes.data() + i, 2);
        sample = value / 32767.0;
      }
      sum += sample * sample;
    }
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
  }

  static inline TempFolder* shared = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(OpenAlOutputTest, APlayingSourceIsHeard) {
  source->play();
  EXPECT_GT(loudnessOfRun(0.4), 0.01);
}

TEST_F(OpenAlOutputTest, MutedPausedOrSilentNothingIsHeard) {
  source->mute = true;
  source->play();
  EXPECT_LT(loudnessOfRun(0.25), 1e-4);
  source->mute = false;
  AudioSystem::of(engine()).setPaused(true);
  EXPECT_LT(loudnessOfRun(0.25), 1e-4);
}

TEST_F(OpenAlOutputTest, AClipPlayedOnceIsHeard) {
  AudioSystem::of(engine()).playOneShot("crash");
  EXPECT_GT(loudnessOfRun(0.4), 0.01);
}

}  // namespace
}  // namespace curbside::test
