/*
 * Loads the main menu twice and checks what becomes of its music. The first music object outlives
 * the change of scene and stays the one instance, while the copy brought by the second load is
 * removed. The volume the menu sets on opening must then land on the survivor.
 */
#include "game/frontend/bg_sound_controller.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/frontend/frontend_fixture.h"
#include "game/frontend/menu_test_scenes.h"

namespace curbside::game::test {
namespace {

class BgSoundControllerTest : public FrontendFixture {
 protected:
  void SetUp() override {
    FrontendFixture::SetUp();
    writeTemplate("Analytics", kAnalyticsTemplate);
    writeScene("MainMenu", mainMenuScene());
  }
  void loadMenu() {
    engine().scenes().load("MainMenu");
    frames(2);
  }
};

TEST_F(BgSoundControllerTest, SecondLoadOfTheMenuKeepsTheFirstMusicPlaying) {
  loadMenu();
  ASSERT_EQ(engine().scenes().findAllWithTag("Music").size(), 1u);
  // The pointer is held over the second load as the identity to compare with; the checks on its
  // source below only make sense if this same object survives.
  SceneObject* first = engine().scenes().findWithTag("Music");
  ASSERT_EQ(BgSoundController::Instance(), first->getComponent<BgSoundController>());
  runFor(1.0);
  const double playedFor = first->getComponent<AudioSource>()->time();

  loadMenu();
  const auto music = engine().scenes().findAllWithTag("Music");
  ASSERT_EQ(music.size(), 1u) << "the copy that came with the second load is gone";
  EXPECT_EQ(music.front(), first);
  EXPECT_EQ(BgSoundController::Instance(), first->getComponent<BgSoundController>());
  AudioSource& source = *first->getComponent<AudioSource>();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_GT(source.time(), playedFor) << "playing on, not started again";
}

TEST_F(BgSoundControllerTest, MenuVolumeReachesTheLiveMusicNotTheDoomedCopy) {
  loadMenu();
  AudioSource& live = *engine().scenes().findWithTag("Music")->getComponent<AudioSource>();
  // Differs from the menu's 0.8, so reading 0.8 afterwards shows that the second load wrote to
  // this source and not to its own copy.
  live.setVolume(1.f);  // as the vehicle selection leaves it
  loadMenu();
  EXPECT_FLOAT_EQ(live.volume(), 0.8f);
}

}  // namespace
}  // namespace curbside::game::test
