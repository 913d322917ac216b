#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/ads/ad_events.h"
#include "sdk/ads/ad_format.h"
#include "sdk/ads/ad_view_layout.h"

namespace curbside::sdk {

// What the SDK hands over once it is initialised. Nothing in the game depends on it.
struct SdkConfiguration {
  bool testAds = false;  // true when every ad served is a test ad
};

struct AdColor {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 0;  // 0 is fully transparent
};

// The ad mediation SDK as the game uses it. Loaded ads live inside the SDK and are addressed by format and unit
// id. Every operation is called on the main thread and never blocks; its outcome arrives later through the
// callbacks, which the SDK delivers from advance(), at the earliest on the next frame.
class MediationSdk {
 public:
  using InitializedCallback = std::function<void(const SdkConfiguration&)>;

  virtual ~MediationSdk() = default;

  // The engine's frame pump, called once at the start of every frame on the main thread with the real time
  // passed since the last call. Latencies count in these seconds; all pending callbacks are delivered here.
  virtual void advance(double realSeconds) = 0;

  // Called once after a successful start.
  virtual void setSdkInitializedCallback(InitializedCallback callback) = 0;
  // Only accepted before the start.
  virtual void setSdkKey(std::string key) = 0;
  // Asynchronous; success is reported through the initialised callback. Needs an internet connection.
  virtual void start() = 0;

  // Privacy flags, applied to every request made after the call.
  virtual void setHasUserConsent(bool consent) = 0;
  virtual void setDoNotSell(bool doNotSell) = 0;
  virtual void setIsAgeRestrictedUser(bool ageRestricted) = 0;

  // Replaces the callbacks of one format.
  virtual void setFullScreenAdEvents(FullScreenAdFormat format, FullScreenAdEvents events) = 0;
  virtual void setViewAdEvents(ViewAdFormat format, ViewAdEvents events) = 0;

  // The result arrives through onLoaded or onLoadFailed.
  virtual void loadFullScreenAd(FullScreenAdFormat format, const std::string& unitId) = 0;
  // True when a loaded ad of this format and unit can be shown now.
  virtual bool isFullScreenAdReady(FullScreenAdFormat format, const std::string& unitId) const = 0;
  // Shows the loaded ad; a show of an ad that is not ready ends in onDisplayFailed.
  virtual void showFullScreenAd(FullScreenAdFormat format, const std::string& unitId) = 0;

  // Creates a hidden view that loads by itself, again and again, and reports every load and load failure.
  virtual void createViewAd(ViewAdFormat format, const std::string& unitId, AdViewPosition position) = 0;
  virtual void setBannerBackgroundColor(const std::string& unitId, AdColor color) = 0;
  virtual void showViewAd(ViewAdFormat format, const std::string& unitId) = 0;
  virtual void hideViewAd(ViewAdFormat format, const std::string& unitId) = 0;
};

}  // namespace curbside::sdk
