#pragma once

#include <string_view>

namespace curbside::sdk {

// Ads that cover the whole screen until the player closes them.
enum class FullScreenAdFormat { Interstitial, Rewarded, RewardedInterstitial };

// Ads that sit in a view of their own over the game while it runs.
enum class ViewAdFormat { Banner, MRec };

// Lower-case names for console lines and request records ("rewarded interstitial", "MREC").
std::string_view adFormatName(FullScreenAdFormat format);
std::string_view adFormatName(ViewAdFormat format);

// Only the rewarded formats earn the player a reward when watched to the end.
bool earnsReward(FullScreenAdFormat format);

}  // namespace curbside::sdk
