#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "game/services/mob_ads_network.h"
#include "game/services/mock_mediation_sdk.h"
#include "game/services/register_services_types.h"
#include "game/state/game_constants.h"
#include "sdk/ads/ad_service.h"
#include "sdk/ads/simulated_mediation_sdk.h"
#include "support/engine_fixture.h"
#include "support/fresh_game_state.h"

namespace curbside::game::test {

inline const std::string kSdkKey = "abcd" + std::string(78, 'K') + "wxyz";
inline constexpr const char* kMaskedKey = "abcd...wxyz";
inline const std::string kBannerUnit = "ba00000000000001";
inline const std::string kInterstitialUnit = "1e00000000000002";
inline const std::string kRewardedUnit = "4e00000000000003";  // both rewarded formats share it
inline const std::string kMRecUnit = "3c00000000000004";

// Frames of 1/16 s: every delay of the ads adds up exactly in binary.
inline constexpr double kFrame = 0.0625;

// An engine whose assets hold a valid ad configuration, a fresh game state, and a scene "Menu" with the ad
// manager. The test installs the SDK backend before it loads the scene.
class AdManagerFixture : public curbside::test::EngineFixture {
 protected:
  AdManagerFixture() {
    writeAdConfig("{\"MediationSdkKey\": \"" + kSdkKey + "\", \"BannerAdUnitId\": \"" + kBannerUnit +
                  "\", \"InterstitialAdUnitId\": \"" + kInterstitialUnit + "\", \"RewardedAdUnitId\": \"" +
                  kRewardedUnit + "\", \"RewardedInterstitialAdUnitId\": \"" + kRewardedUnit +
                  "\", \"MRecAdUnitId\": \"" + kMRecUnit + "\"}");
  }
  void registerTypes(TypeRegistry& types) override { registerServicesTypes(types); }

  void writeAdConfig(const std::string& json) { folder().write("assets/config/ads.json", json); }

  ::testing::NiceMock<MockMediationSdk>& installMock() {
    auto mock = std::make_unique<::testing::NiceMock<MockMediationSdk>>();
    auto& installed = *mock;
    sdk::AdService::install(engine(), std::move(mock));
    return installed;
  }

  sdk::SimulatedMediationSdk& installSimulated(sdk::SimulatedAdSettings settings = {}) {
    auto simulated = sdk::AdService::simulatedBackend(engine(), std::move(settings));
    auto& installed = *simulated;
    sdk::AdService::install(engine(), std::move(simulated));
    return installed;
  }

  // Loads "Menu" again and returns the manager of that load (the live one, or a duplicate).
  MobAdsNetwork& loadManagerScene() {
    loadScene("Menu", R"({"objects": [{"name": "AdsManager", "components": [{"type": "MobAdsNetwork"}]}]})");
    SceneObject* loaded = scene().find("AdsManager");
    if (!loaded) loaded = engine().scenes().persistent().find("AdsManager");
    return *loaded->getComponent<MobAdsNetwork>();
  }

  // The manager with the SDK started and every format set up.
  MobAdsNetwork& runningManager(MockMediationSdk& sdk) {
    MobAdsNetwork& manager = loadManagerScene();
    manager.InitializeAds();
    sdk.reportInitialized();
    return manager;
  }

 private:
  curbside::test::FreshGameState gameState_;
};

}  // namespace curbside::game::test
