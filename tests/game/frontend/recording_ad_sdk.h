#pragma once

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "sdk/ads/mediation_sdk.h"

namespace curbside::game::test {

// A mediation SDK that notes what the game asked of it and when, in scaled seconds. Every full-screen ad is
// ready, so a requested interstitial is shown and noted.
class RecordingAdSdk : public sdk::MediationSdk {
 public:
  struct Call {
    double time;
    std::string what;  // "start", "interstitial", "show MREC", "hide MREC", "show banner", "hide banner"
  };

  explicit RecordingAdSdk(const Clock& clock) : clock_(&clock) {}

  std::vector<Call> calls;

  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const Call& call : calls) names.push_back(call.what);
    return names;
  }

  void advance(double /*realSeconds*/) override {}
  void setSdkInitializedCallback(InitializedCallback /*callback*/) override {}
  void setSdkKey(std::string /*key*/) override {}
  void start() override { note("start"); }
  void setHasUserConsent(bool /*consent*/) override {}
  void setDoNotSell(bool /*doNotSell*/) override {}
  void setIsAgeRestrictedUser(bool /*ageRestricted*/) override {}
  void setFullScreenAdEvents(sdk::FullScreenAdFormat /*format*/, sdk::FullScreenAdEvents /*events*/) override {}
  void setViewAdEvents(sdk::ViewAdFormat /*format*/, sdk::ViewAdEvents /*events*/) override {}
  void loadFullScreenAd(sdk::FullScreenAdFormat /*format*/, const std::string& /*unitId*/) override {}
  bool isFullScreenAdReady(sdk::FullScreenAdFormat /*format*/, const std::string& /*unitId*/) const override {
    return true;
  }
  void showFullScreenAd(sdk::FullScreenAdFormat format, const std::string& /*unitId*/) override {
    if (format == sdk::FullScreenAdFormat::Interstitial) note("interstitial");
  }
  void createViewAd(sdk::ViewAdFormat /*format*/, const std::string& /*unitId*/,
                    sdk::AdViewPosition /*position*/) override {}
  void setBannerBackgroundColor(const std::string& /*unitId*/, sdk::AdColor /*color*/) override {}
  void showViewAd(sdk::ViewAdFormat format, const std::string& /*unitId*/) override { note("show " + view(format)); }
  void hideViewAd(sdk::ViewAdFormat format, const std::string& /*unitId*/) override { note("hide " + view(format)); }

 private:
  static std::string view(sdk::ViewAdFormat format) { return format == sdk::ViewAdFormat::MRec ? "MREC" : "banner"; }
  void note(std::string what) { calls.push_back({clock_->time(), std::move(what)}); }

  const Clock* clock_;
};

}  // namespace curbside::game::test
