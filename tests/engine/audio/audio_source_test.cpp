/*
 * Plays clips that are only a name and a length in the catalogue, then steps the engine and checks
 * what the source and the audio system report about them. No sound device is involved: clip time
 * advances with the frames. The fixture gives a source a clip of half a second, and the expected
 * times follow from that length.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio_types.h"
#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

class AudioSourceTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override { registerAudioTypes(types); }
  void SetUp() override {
    audio().clips().add("beep", 0.5);
    source = &scene().createObject("Speaker").addComponent<AudioSource>();
    source->clip = "beep";
  }
  // Fetched from the engine at each call, so the fixture keeps no pointer of its own to the
  // system.
  AudioSystem& audio() { return AudioSystem::of(engine()); }
  // Frames of 0.1 s keep the sums of clip time exact enough to compare.
  void runTenths(int tenths) { step(tenths, 0.1); }

  AudioSource* source = nullptr;
};

struct PlaybackCase {
  const char* label;
  bool loop;
  float pitch;
  float timeScale;
  int tenths;  // of a second of real time after play()
  bool playing;
  double time;
};

class PlaybackTest : public AudioSourceTest, public ::testing::WithParamInterface<PlaybackCase> {};

// Loop, pitch and time scale are set before play(), so they hold for the whole run.
TEST_P(PlaybackTest, ClipTimeFollowsRealTimeAndThePitch) {
  const PlaybackCase& playback = GetParam();
  source->loop = playback.loop;
  source->setPitch(playback.pitch);
  engine().clock().setTimeScale(playback.timeScale);
  source->play();
  runTenths(playback.tenths);
  EXPECT_EQ(source->isPlaying(), playback.playing);
  EXPECT_NEAR(source->time(), playback.time, 1e-6);
}

// The clip lasts 0.5 s. Looping for 1.2 s passes the end twice and leaves 0.2, while pitch 2
// covers 0.6 s of clip in 0.3 s and so ends it. A source that has stopped reports time 0. No case
// lands exactly on the end, where rounding would decide the result.
const PlaybackCase kPlayback[] = {
    {"BeforeTheEnd", false, 1.f, 1.f, 4, true, 0.4},
    {"StopsByItselfAtTheEnd", false, 1.f, 1.f, 6, false, 0.0},
    {"LoopStartsOver", true, 1.f, 1.f, 12, true, 0.2},
    {"HigherPitchEndsSooner", false, 2.f, 1.f, 3, false, 0.0},
    {"RunsWhileGameTimeStandsStill", false, 1.f, 0.f, 4, true, 0.4},
};

INSTANTIATE_TEST_SUITE_P(Clips, PlaybackTest, ::testing::ValuesIn(kPlayback),
                         [](const auto& info) { return std::string(info.param.label); });

// The five seconds of pause are ten times the clip's length, so a clip that went on running would
// have ended. Afterwards it continues from 0.2: two tenths bring it to 0.4, still playing, and two
// more take it past 0.5.
TEST_F(AudioSourceTest, ListenerPauseHoldsTheClipWithoutStoppingIt) {
  source->play();
  runTenths(2);
  audio().setPaused(true);
  runTenths(50);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2, 1e-6);
  audio().setPaused(false);
  runTenths(2);
  EXPECT_TRUE(source->isPlaying());
  runTenths(2);
  EXPECT_FALSE(source->isPlaying());
}

// Without the restart the second run would reach 0.6 and the clip would have ended.
TEST_F(AudioSourceTest, PlayingAgainStartsFromTheBeginning) {
  source->play();
  runTenths(3);
  source->play();
  runTenths(3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.3, 1e-6);
}

TEST_F(AudioSourceTest, UnknownClipWarnsAndPlaysNothing) {
  source->clip = "missing";
  source->play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(engine().log().contains("AudioSource on 'Speaker': unknown sound clip 'missing'"));
  // A one-shot does not use the source's own clip, so its name is checked separately and must not
  // leave an entry behind.
  source->playOneShot("missing too");
  EXPECT_TRUE(audio().playingClips().empty());
}

TEST_F(AudioSourceTest, OnlyAnActiveSourcePlays) {
  source->play();
  source->object().setActive(false);
  EXPECT_FALSE(source->isPlaying()) << "deactivation stops the sound";
  // The object is still inactive, so this call has to be refused with a warning.
  source->play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(engine().log().contains("cannot play while the source is inactive or disabled"));
}

TEST_F(AudioSourceTest, PlayOnLoadStartsAtEveryActivation) {
  loadScene("Music", R"({"objects": [{"name": "Music", "components": [
    {"type": "AudioSource", "clip": "beep", "loop": true, "playOnLoad": true, "volume": 3}]}]})");
  AudioSource& music = *scene().find("Music")->getComponent<AudioSource>();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.volume(), 1.f) << "volume is limited to [0, 1]";
  // Moves the clip to 0.3 first, so that a time of 0 after the reactivation can only come from a
  // fresh start. No frame runs in between, which is why the comparison can be exact.
  runTenths(3);
  music.object().setActive(false);
  music.object().setActive(true);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(music.time(), 0.0);
}

// One click goes through the source and one straight through the system. After 0.3 s both clicks
// of 0.2 s are over, while the main clip of 0.5 s goes on.
TEST_F(AudioSourceTest, OneShotsPlayBesideTheMainClipAndEndByThemselves) {
  audio().clips().add("click", 0.2);
  source->play();
  source->playOneShot("click");
  audio().playOneShot("click");
  EXPECT_THAT(audio().playingClips(), ::testing::ElementsAre("beep", "click", "click"));
  runTenths(3);
  EXPECT_THAT(audio().playingClips(), ::testing::ElementsAre("beep"));
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
}  // namespace curbside::test
