/*
 * Tests the service that ties the ad SDK to an engine: it reads the configuration from the
 * engine's assets, logs a bad one and keeps one instance per engine. A backend can be installed
 * before the service is first used; after that, the engine's frames drive it. Each test therefore
 * writes the configuration file first and only then calls of() or install().
 */
#include "sdk/ads/ad_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "support/engine_fixture.h"

namespace curbside::sdk {
namespace {

const std::string kKey = "abcd" + std::string(78, 'K') + "wxyz";

class AdServiceTest : public test::EngineFixture {
 protected:
  void writeConfig(const std::string& json) { folder().write("assets/config/ads.json", json); }
  void writeValidConfig() {
    writeConfig(R"({"MediationSdkKey": ")" + kKey +
                R"(", "BannerAdUnitId": "0000000000000001", "InterstitialAdUnitId": "0000000000000002",
                   "RewardedAdUnitId": "0000000000000003", "RewardedInterstitialAdUnitId": "0000000000000003",
                   "MRecAdUnitId": "0000000000000004"})");
  }
};

TEST_F(AdServiceTest, OneServicePerEngineReadingTheAssetsConfiguration) {
  writeValidConfig();
  AdService& service = AdService::of(engine());
  EXPECT_EQ(&AdService::of(engine()), &service);
  ASSERT_TRUE(service.config());
  EXPECT_EQ(service.config()->interstitialAdUnitId, "0000000000000002");
  // A good configuration leaves the log empty, so the single error in the next test can only come
  // from the bad file.
  EXPECT_TRUE(engine().log().history().empty());
}

TEST_F(AdServiceTest, BadConfigurationIsOneErrorNamingTheFileWithoutTheKeyAndAdsOff) {
  // The key is valid and is the one field present. The error is thus about BannerAdUnitId, at a
  // point where the loader has a real key that it could leak.
  writeConfig(R"({"MediationSdkKey": ")" + kKey + R"("})");
  const AdService& service = AdService::of(engine());
  EXPECT_FALSE(service.config());
  ASSERT_EQ(engine().log().history().size(), 1u);
  const Log::Line& line = engine().log().history().front();
  EXPECT_EQ(line.level, Log::Level::Error);
  EXPECT_THAT(line.text, ::testing::HasSubstr("ads.json"));
  EXPECT_THAT(line.text, ::testing::HasSubstr("BannerAdUnitId"));
  EXPECT_THAT(line.text, ::testing::Not(::testing::HasSubstr(kKey)));
}

TEST_F(AdServiceTest, InstalledBackendIsUsedAndOnlyBeforeFirstUse) {
  writeValidConfig();
  auto backend = AdService::simulatedBackend(engine());
  // Keeps the plain pointer before the move hands ownership to install(); it is used afterwards
  // just to compare addresses.
  SimulatedMediationSdk* installed = backend.get();
  AdService& service = AdService::install(engine(), std::move(backend));
  EXPECT_EQ(&service.sdk(), installed);
  EXPECT_EQ(&AdService::of(engine()), &service);
  // install() above already made this engine's service, so a second backend comes too late and is
  // refused with an exception.
  EXPECT_THROW(AdService::install(engine(), AdService::simulatedBackend(engine())), std::logic_error);
}

TEST_F(AdServiceTest, FramePumpAdvancesTheBackendInRealTimeAndItFollowsTheNetwork) {
  writeValidConfig();
  auto backend =
      AdService::simulatedBackend(engine(), {.startLatencySeconds = 0.5, .loadLatencySeconds = 1.0, .fillRate = 1.0});
  SimulatedMediationSdk& sdk = *backend;
  AdService::install(engine(), std::move(backend));
  int initialized = 0;
  sdk.setSdkInitializedCallback([&](const SdkConfiguration&) { ++initialized; });
  sdk.setSdkKey(kKey);

  // This start fails for lack of a network, so the wait measured below begins with the second
  // start.
  engine().app().setInternetReachable(false);
  sdk.start();
  EXPECT_FALSE(sdk.isInitialized()) << "the default backend asks the engine's network state";

  engine().app().setInternetReachable(true);
  sdk.start();
  // Three frames make 0.375 s, short of the 0.5 s start latency; the fourth reaches it exactly.
  step(3, 0.125);
  EXPECT_EQ(initialized, 0);
  step(1, 0.125);  // the start completes 0.5 s of real time after it was asked for
  EXPECT_EQ(initialized, 1);
}

}  // namespace
}  // namespace curbside::sdk
