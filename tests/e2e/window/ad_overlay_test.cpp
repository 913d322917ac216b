// The simulated ad SDK's ads on screen, over a running test scene.
#include "app/window/ad_overlay.h"

#include "e2e/window/window_fixture.h"
#include "engine/core/scene_object.h"
#include "engine/ui/slider.h"
#include "sdk/ads/ad_service.h"

namespace curbside::test {
namespace {

using sdk::FullScreenAdFormat;

constexpr glm::ivec2 kClose{1220, 60};

// Installs a simulated ad backend in the fixture's engine and starts it before each test, with
// delays short enough to pass within a few frames.
class AdOverlayTest : public WindowFixture {
 protected:
  void SetUp() override {
    sdk::SimulatedAdSettings settings;
    settings.startLatencySeconds = 0.05;
    settings.loadLatencySeconds = 0.05;
    settings.testAdSeconds = 1.0;
    auto backend = sdk::AdService::simulatedBackend(*engine, settings);
    // Taken before the move below empties `backend`; this plain pointer does not own the SDK.
    ads = backend.get();
    sdk::AdService::install(*engine, std::move(backend));
    engine->scenes().loadNow("WindowTest");
    ads->setSdkKey("test-key");
    ads->start();
    // At 1/60 s a frame, the 0.05 s start delay spans about 3 frames, so 10 leave room.
    frames(10);
  }

  void showRewarded() {
    ads->loadFullScreenAd(FullScreenAdFormat::Rewarded, "rewarded-unit");
    // Loading needs frames to advance; the cap of 30, half a second of game time, ends the wait if
    // the ad never becomes ready.
    for (int i = 0; i < 30 && !ads->isFullScreenAdReady(FullScreenAdFormat::Rewarded, "rewarded-unit"); ++i) frames();
    ads->showFullScreenAd(FullScreenAdFormat::Rewarded, "rewarded-unit");
    frames();
  }

  sdk::SimulatedMediationSdk* ads = nullptr;
};

TEST_F(AdOverlayTest, TheTestAdCoversTheGameTakesThePointerAndClosesFromItsButton) {
  showRewarded();
  ASSERT_TRUE(ads->testAd());
  const PngProbe shot = screenshot("test-ad");
  EXPECT_LT(brightness(shot.mean({0, 600}, {200, 720})), 0.1f);   // the game under it is dimmed away
  EXPECT_GT(brightness(shot.at(kClose.x - 20, kClose.y)), 0.8f);  // the close button
  EXPECT_GT(shot.spread({440, 190}, {840, 250}), 0.1f);           // "Test ad"
  // A tap on the game's button under the ad reaches the ad, not the button.
  mouseButton(640, 640, true);
  mouseButton(640, 640, false);
  // The mouse calls only queue SDL events; `frames` reads them and lets the scene react.
  frames(2);
  EXPECT_FLOAT_EQ(engine->scenes().find("Canvas/Volume")->getComponent<Slider>()->value(), 0.5f);
  mouseButton(kClose.x, kClose.y, true);
  mouseButton(kClose.x, kClose.y, false);
  frames(3);
  // Only about 7 frames, 0.12 s, have run since the show call, so the 1 s ad cannot have ended by
  // itself.
  EXPECT_FALSE(ads->testAd());
  EXPECT_TRUE(orange(screenshot("closed").at(550, 640)));  // the game again, and no reward notice
}

TEST_F(AdOverlayTest, ARewardedAdWatchedToTheEndSaysTheRewardWasEarned) {
  showRewarded();
  // Up to 2 s of game time, twice the ad's length, with no click to close it.
  for (int i = 0; i < 120 && ads->testAd(); ++i) frames();
  ASSERT_FALSE(ads->testAd());
  const glm::vec3 notice = screenshot("reward").at(460, 320);
  EXPECT_GT(notice.g, notice.r + 0.2f);
}

TEST_F(AdOverlayTest, ABannerShowsAsAPlaceholderAtTheTopCentre) {
  ads->createViewAd(sdk::ViewAdFormat::Banner, "banner-unit", sdk::AdViewPosition::TopCenter);
  ads->showViewAd(sdk::ViewAdFormat::Banner, "banner-unit");
  for (int i = 0; i < 30; ++i) frames();
  const PngProbe shot = screenshot("banner");
  EXPECT_GT(brightness(shot.at(500, 10)), 0.85f);
  EXPECT_GT(shot.spread({500, 0}, {780, 50}), 0.05f);  // its label
  ads->hideViewAd(sdk::ViewAdFormat::Banner, "banner-unit");
  frames(2);
  // Same pixel and threshold as while the banner showed, so only its removal passes.
  EXPECT_LT(brightness(screenshot("hidden").at(500, 10)), 0.85f);
}

}  // namespace
}  // namespace curbside::test
