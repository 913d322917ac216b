/*
 * Names the ad formats for logs and request records, and tells which full-screen formats pay a
 * reward.
 */
#include "sdk/ads/ad_format.h"

namespace curbside::sdk {

std::string_view adFormatName(FullScreenAdFormat format) {
  switch (format) {
    case FullScreenAdFormat::Interstitial:
      return "interstitial";
    case FullScreenAdFormat::Rewarded:
      return "rewarded";
    case FullScreenAdFormat::RewardedInterstitial:
      return "rewarded interstitial";
  }
  return "unknown";
}

std::string_view adFormatName(ViewAdFormat format) {
  switch (format) {
    case ViewAdFormat::Banner:
      return "banner";
    case ViewAdFormat::MRec:
      return "MREC";
  }
  return "unknown";
}

// Tests by exclusion: a full-screen format added later counts as rewarded unless it is ruled out
// here.
bool earnsReward(FullScreenAdFormat format) { return format != FullScreenAdFormat::Interstitial; }

}  // namespace curbside::sdk
