#pragma once

#include <functional>
#include <string>

#include "sdk/ads/ad_error.h"

namespace curbside::sdk {

// The SDK's record of one ad.
struct AdInfo {
  std::string networkName;
  double revenue = 0.0;  // US dollars paid for this impression
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// Every callback receives the unit id the ad was requested for. Callbacks always run on the main thread, from
// inside the SDK's advance(), never from inside the SDK call that caused them. An empty callback is skipped.
using AdCallback = std::function<void(const std::string& unitId, const AdInfo& ad)>;
using AdLoadFailedCallback = std::function<void(const std::string& unitId, const AdError& error)>;
using AdDisplayFailedCallback = std::function<void(const std::string& unitId, const AdError& error, const AdInfo& ad)>;
using AdRewardCallback = std::function<void(const std::string& unitId, const AdReward& reward, const AdInfo& ad)>;

// The events of one full-screen format. A shown ad reports displayed and revenue paid; it ends either closed
// early (dismissed only) or watched to the end (for a rewarded format: received reward, then dismissed).
struct FullScreenAdEvents {
  AdCallback onLoaded{};
  AdLoadFailedCallback onLoadFailed{};
  AdDisplayFailedCallback onDisplayFailed{};
  AdCallback onDisplayed{};
  AdCallback onClicked{};
  AdCallback onDismissed{};
  AdRewardCallback onReceivedReward{};
  AdCallback onRevenuePaid{};
};

// The events of one view format. Revenue is paid once per loaded ad, when it is first visible.
struct ViewAdEvents {
  AdCallback onLoaded{};
  AdLoadFailedCallback onLoadFailed{};
  AdCallback onClicked{};
  AdCallback onRevenuePaid{};
};

}  // namespace curbside::sdk
