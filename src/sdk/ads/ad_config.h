#pragma once

#include <filesystem>
#include <string>

namespace curbside::sdk {

// The deployment values of the ad service: the SDK key and the five ad unit ids, read from a JSON file whose keys
// are the field names below in upper camel case ("MediationSdkKey", "BannerAdUnitId", ...).
struct AdConfig {
  std::string mediationSdkKey;  // 86 characters: letters, digits and '-'
  std::string bannerAdUnitId;   // each unit id: 16 lower-case hexadecimal digits
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string rewardedInterstitialAdUnitId;  // the same unit as rewardedAdUnitId
  std::string mRecAdUnitId;

  // Throws std::runtime_error naming the file and the field when the file is missing or unreadable, a field is
  // missing or not text, or a value has the wrong form. Messages never contain the key.
  static AdConfig load(const std::filesystem::path& path);

  // The key fit for a console line: its first 4 and last 4 characters around "...".
  std::string maskedKey() const;
};

}  // namespace curbside::sdk
