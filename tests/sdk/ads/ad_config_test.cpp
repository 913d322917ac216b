/*
 * Tests that the ad settings load from JSON and that a bad file gives a useful error. The error
 * cases start from validConfig(), change or remove one field, write the result to a temporary
 * folder and search the message that loadError returns. Two rules run through them: the message
 * names the file and the problem, and it does not give away the SDK key.
 */
#include "sdk/ads/ad_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>

#include "support/temp_folder.h"

namespace curbside::sdk {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// 4 + 78 + 4 characters make up the length the loader asks for. The ends differ from the filler so
// that the masked form can be checked.
const std::string kKey = "Ab3-" + std::string(78, 'x') + "Zz90";  // 86 characters

// Both rewarded fields hold the same unit because the loader refuses a file in which they differ.
nlohmann::json validConfig() {
  return {{"MediationSdkKey", kKey},
          {"BannerAdUnitId", "0123456789abcdef"},
          {"InterstitialAdUnitId", "1111222233334444"},
          {"RewardedAdUnitId", "aaaabbbbccccdddd"},
          {"RewardedInterstitialAdUnitId", "aaaabbbbccccdddd"},
          {"MRecAdUnitId", "fedcba9876543210"}};
}

// The message of the error that loading `path` throws; empty when it loads.
std::string loadError(const std::filesystem::path& path) {
  // Catches std::runtime_error alone; an exception of an unrelated type escapes and fails the
  // calling test.
  try {
    AdConfig::load(path);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

// Reads the real asset, so it checks the key's length and the shared rewarded unit but does not
// fix the values themselves.
TEST(AdConfigTest, DevelopmentConfigurationOfTheRepositoryLoads) {
  const AdConfig config = AdConfig::load(std::string(CURBSIDE_ASSETS_DIR) + "/config/ads.json");
  EXPECT_EQ(config.mediationSdkKey.size(), 86u);
  EXPECT_EQ(config.rewardedInterstitialAdUnitId, config.rewardedAdUnitId);
}

TEST(AdConfigTest, LoadsEveryField) {
  test::TempFolder folder;
  const AdConfig config = AdConfig::load(folder.write("ads.json", validConfig().dump()));
  EXPECT_EQ(config.mediationSdkKey, kKey);
  EXPECT_EQ(config.bannerAdUnitId, "0123456789abcdef");
  EXPECT_EQ(config.interstitialAdUnitId, "1111222233334444");
  EXPECT_EQ(config.rewardedAdUnitId, "aaaabbbbccccdddd");
  EXPECT_EQ(config.rewardedInterstitialAdUnitId, "aaaabbbbccccdddd");
  EXPECT_EQ(config.mRecAdUnitId, "fedcba9876543210");
}

TEST(AdConfigTest, MaskedKeyShowsOnlyItsEnds) {
  AdConfig config;
  config.mediationSdkKey = kKey;
  EXPECT_EQ(config.maskedKey(), "Ab3-...Zz90");
  // Four characters from each end would reveal the whole of so short a key, so it becomes stars,
  // one for each of its five characters.
  config.mediationSdkKey = "short";
  EXPECT_EQ(config.maskedKey(), "*****");
}

struct BadCase {
  const char* what;
  std::string field;
  nlohmann::json value;  // null removes the field
  std::string message;
  friend std::ostream& operator<<(std::ostream& out, const BadCase& c) { return out << c.what; }
};

class AdConfigErrorTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(AdConfigErrorTest, NamesTheFileAndTheFieldAndNeverTheKey) {
  const BadCase& c = GetParam();
  nlohmann::json config = validConfig();
  // A nullptr in the case list becomes a JSON null, which here means "leave the field out" and is
  // not written to the file.
  if (c.value.is_null()) {
    config.erase(c.field);
  } else {
    config[c.field] = c.value;
  }
  test::TempFolder folder;
  const auto path = folder.write("ads.json", config.dump());
  const std::string message = loadError(path);
  EXPECT_THAT(message, HasSubstr(path.string())) << c.what;
  EXPECT_THAT(message, HasSubstr(c.message)) << c.what;
  // Searches for 20 characters from index 4 on, just past the "Ab3-" that the masked form may
  // show. A message with the masked key would pass; one with the raw key would fail.
  EXPECT_THAT(message, Not(HasSubstr(kKey.substr(4, 20)))) << c.what;
}

// The two bad keys test different rules: dropping the first character leaves 85, while putting '_'
// in its place keeps 86 and breaks only the allowed alphabet. The last case has a valid unit id
// that fails just because it differs from the other rewarded unit.
INSTANTIATE_TEST_SUITE_P(
    Fields, AdConfigErrorTest,
    ::testing::Values(
        BadCase{"no key", "MediationSdkKey", nullptr, "missing field \"MediationSdkKey\""},
        BadCase{"a numeric unit id", "BannerAdUnitId", 123, "field \"BannerAdUnitId\" must be text"},
        BadCase{"a key one short", "MediationSdkKey", kKey.substr(1), "\"MediationSdkKey\" must be 86"},
        BadCase{"a key with '_'", "MediationSdkKey", "_" + kKey.substr(1), "\"MediationSdkKey\" must be 86"},
        BadCase{"upper-case hex", "InterstitialAdUnitId", "ABCDEF0123456789", "\"InterstitialAdUnitId\" must be 16"},
        BadCase{"15 digits", "MRecAdUnitId", "0123456789abcde", "\"MRecAdUnitId\" must be 16"},
        BadCase{"no rewarded unit", "RewardedAdUnitId", nullptr, "missing field \"RewardedAdUnitId\""},
        BadCase{"two rewarded units", "RewardedInterstitialAdUnitId", "0000000000000000",
                "\"RewardedInterstitialAdUnitId\" must hold the same unit as \"RewardedAdUnitId\""}));

// The broken file ends right after the key's colon, so the parser can still say which field it was
// reading. The list is valid JSON, and its error concerns the shape instead.
TEST(AdConfigTest, MissingOrBrokenFileIsAClearError) {
  test::TempFolder folder;
  EXPECT_THAT(loadError(folder.path() / "absent.json"), HasSubstr("absent.json: cannot open the file"));
  EXPECT_THAT(loadError(folder.write("broken.json", "{\"MediationSdkKey\": ")),
              HasSubstr("broken.json: /MediationSdkKey: malformed JSON"));
  EXPECT_THAT(loadError(folder.write("list.json", "[1, 2]")), HasSubstr("list.json: the top level must be an object"));
}

}  // namespace
}  // namespace curbside::sdk
