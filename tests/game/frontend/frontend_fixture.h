#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/register_audio_types.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/button.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text.h"
#include "game/frontend/recording_ad_sdk.h"
#include "game/frontend/register_frontend_types.h"
#include "game/services/register_services_types.h"
#include "game/state/game_constants.h"
#include "sdk/ads/ad_service.h"
#include "sdk/analytics/session_analytics.h"
#include "sdk/analytics/session_analytics_component.h"
#include "sdk/dailyrewards/register_daily_rewards_types.h"
#include "support/engine_fixture.h"

namespace curbside::game::test {

// Frames of 1/16 s: the delays of 0.1, 1.5 and 3 seconds fall on frame ends without rounding drift.
inline constexpr double kFrame = 0.0625;

// A fresh process state (game state, analytics place), an ad configuration, an SDK that records what it is asked,
// and the click and music clips.
class FrontendFixture : public curbside::test::EngineFixture {
 protected:
  FrontendFixture() {
    resetProcessState();
    const std::string key = "abcd" + std::string(78, 'K') + "wxyz";  // the 86 characters of an SDK key
    folder().write("assets/config/ads.json",
                   R"({"MediationSdkKey": ")" + key + R"(", "BannerAdUnitId": "ba00000000000001",
                       "InterstitialAdUnitId": "1e00000000000002", "RewardedAdUnitId": "4e00000000000003",
                       "RewardedInterstitialAdUnitId": "4e00000000000003", "MRecAdUnitId": "3c00000000000004"})");
  }
  ~FrontendFixture() override { resetProcessState(); }

  void SetUp() override { prepareEngine(); }

  void registerTypes(TypeRegistry& types) override {
    registerAudioTypes(types);
    registerUiTypes(types);
    registerRenderTypes(types);
    registerServicesTypes(types);
    sdk::registerDailyRewardsTypes(types);
    sdk::SessionAnalyticsComponent::registerType(types);
    registerFrontendTypes(types);
  }

  // What a new process starts from; a restart of the game in a test calls this and restartEngine().
  static void resetProcessState() {
    GameConstants::resetForTests();
    sdk::SessionAnalytics::resetForTests();
  }

  // The recording SDK and the clips; again after each restartEngine().
  void prepareEngine() {
    auto recording = std::make_unique<RecordingAdSdk>(engine().clock());
    ads = recording.get();
    sdk::AdService::install(engine(), std::move(recording));
    AudioSystem::of(engine()).clips().add("click", 0.2);
    AudioSystem::of(engine()).clips().add("music", 30.0);
  }

  void restartGame() {
    restartEngine();
    resetProcessState();
    prepareEngine();
  }

  bool active(const std::string& path) { return object(path).activeInHierarchy(); }
  const std::string& text(const std::string& path) { return component<Text>(path).text; }

  void frames(int count) { step(count, kFrame); }
  void runFor(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // Presses and lets go of the back key over two frames; the release is seen in the second.
  void pressBack() {
    engine().input().press(Key::Escape);
    frames(1);
    engine().input().release(Key::Escape);
    frames(1);
  }

  PreferencesStore& preferences() { return engine().preferences(); }
  GameConstants& state() { return GameConstants::get(); }

  RecordingAdSdk* ads = nullptr;
};

}  // namespace curbside::game::test
