#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "sdk/ads/mediation_sdk.h"
#include "sdk/ads/real_time_queue.h"

namespace curbside::sdk {

struct SimulatedAdSettings {
  double startLatencySeconds = 0.5;
  double loadLatencySeconds = 1.0;   // from a request to its loaded or load-failed report
  double fillRate = 1.0;             // chance in [0, 1] that the network answers a request with an ad
  double viewRefreshSeconds = 30.0;  // a view loads again this long after each load or load failure
  double testAdSeconds = 6.0;        // running time of a full-screen test ad
  AdReward reward{"coins", 1};
  std::uint32_t seed = 1;  // of the fill draws, so that a run can be repeated exactly
};

struct PrivacyFlags {
  bool hasUserConsent = false;
  bool doNotSell = false;
  bool ageRestrictedUser = false;
  bool operator==(const PrivacyFlags&) const = default;
};

// One ad request as it left for the network, with the privacy flags that travelled with it.
struct AdRequest {
  std::string format;  // adFormatName() of the requested format
  std::string unitId;
  PrivacyFlags privacy;
};

// The full-screen test ad that is up, for the window runtime to draw.
struct TestAd {
  FullScreenAdFormat format;
  std::string unitId;
  double secondsLeft;  // real seconds until it ends by itself as watched to the end
};

// A view ad, for the window runtime to draw at placeAdView(format, position, ...).
struct AdViewState {
  ViewAdFormat format;
  std::string unitId;
  AdViewPosition position;
  AdColor background{};
  bool visible = false;
  bool loaded = false;  // an ad is there to be drawn; a failed refresh keeps the previous one
};

// A desktop stand-in for the mediation SDK that behaves like the real service: it needs the internet to start
// and to answer requests, answers after a latency with an ad or a no-fill, serves full-screen test ads that the
// player closes or watches to the end, and keeps its banner and MREC views loading by themselves.
// Single-threaded: every call, and every callback, happens on the main thread.
class SimulatedMediationSdk final : public MediationSdk {
 public:
  // `isOnline` tells whether the device has any internet reachability right now; it is asked at the start and
  // whenever the network answers a request.
  SimulatedMediationSdk(Log& log, std::function<bool()> isOnline, SimulatedAdSettings settings = {});

  void advance(double realSeconds) override;

  void setSdkInitializedCallback(InitializedCallback callback) override;
  void setSdkKey(std::string key) override;
  void start() override;

  void setHasUserConsent(bool consent) override { privacy_.hasUserConsent = consent; }
  void setDoNotSell(bool doNotSell) override { privacy_.doNotSell = doNotSell; }
  void setIsAgeRestrictedUser(bool ageRestricted) override { privacy_.ageRestrictedUser = ageRestricted; }

  void setFullScreenAdEvents(FullScreenAdFormat format, FullScreenAdEvents events) override;
  void setViewAdEvents(ViewAdFormat format, ViewAdEvents events) override;

  // A load of a format and unit that is already loading or loaded is ignored with a console line.
  void loadFullScreenAd(FullScreenAdFormat format, const std::string& unitId) override;
  // False while any full-screen ad is up.
  bool isFullScreenAdReady(FullScreenAdFormat format, const std::string& unitId) const override;
  // Consumes the loaded ad and puts up the test ad; a new load of the same unit may start at once.
  void showFullScreenAd(FullScreenAdFormat format, const std::string& unitId) override;

  void createViewAd(ViewAdFormat format, const std::string& unitId, AdViewPosition position) override;
  void setBannerBackgroundColor(const std::string& unitId, AdColor color) override;
  void showViewAd(ViewAdFormat format, const std::string& unitId) override;
  void hideViewAd(ViewAdFormat format, const std::string& unitId) override;

  bool isInitialized() const { return startState_ == StartState::Running; }
  void setFillRate(double fillRate);
  const std::vector<AdRequest>& requests() const { return requests_; }

  std::optional<TestAd> testAd() const;
  // The player closes the test ad before its end: dismissed, no reward.
  void closeTestAd();
  // The test ad plays to its end now: the reward for a rewarded format, then dismissed.
  void finishTestAd();
  void clickTestAd();

  std::vector<AdViewState> views() const;
  // A click reaches only a visible view that shows an ad.
  void clickViewAd(ViewAdFormat format, const std::string& unitId);

 private:
  enum class StartState { NotStarted, Starting, Running };
  enum class SlotState { Empty, Loading, Loaded };
  using SlotKey = std::pair<FullScreenAdFormat, std::string>;

  struct ShownAd {
    FullScreenAdFormat format;
    std::string unitId;
    double endsAt;
    std::uint64_t id;  // tells the end timer of this showing from that of a later one
  };

  struct View {
    AdViewState state;
    bool revenuePaid = false;  // for the ad loaded last
  };

  // Delivers one event at the next advance() to the callback registered for `format` at delivery time.
  template <class Format, class Events, class Callback, class... Args>
  void post(const std::map<Format, Events>& table, Format format, Callback Events::*event, Args... args) {
    queue_.post([&table, format, event, args...] {
      const auto found = table.find(format);
      if (found == table.end()) return;
      const Callback callback = found->second.*event;  // a copy: the handler may replace the callbacks
      if (callback) callback(args...);
    });
  }

  // Records the request, or returns false when the SDK cannot send requests yet.
  bool sendRequest(std::string_view format, const std::string& unitId);
  // The network's answer at this moment: no value for an ad, else why there is none.
  std::optional<AdError> answerRequest();
  AdInfo testAdInfo() const;

  void completeFullScreenLoad(FullScreenAdFormat format, const std::string& unitId);
  void failDisplay(FullScreenAdFormat format, const std::string& unitId, AdError error);
  void endTestAd(bool watchedToEnd);

  View* findView(ViewAdFormat format, const std::string& unitId);
  View* findViewOrWarn(ViewAdFormat format, const std::string& unitId);
  void loadView(std::size_t index);
  void completeViewLoad(std::size_t index);
  void scheduleViewLoad(std::size_t index);
  void payViewRevenueIfSeen(View& view);

  Log& log_;
  std::function<bool()> isOnline_;
  SimulatedAdSettings settings_;
  RealTimeQueue queue_;
  std::mt19937 random_;

  StartState startState_ = StartState::NotStarted;
  std::string sdkKey_;
  InitializedCallback initialized_;
  PrivacyFlags privacy_;
  std::vector<AdRequest> requests_;

  std::map<FullScreenAdFormat, FullScreenAdEvents> fullScreenEvents_;
  std::map<SlotKey, SlotState> slots_;
  std::optional<ShownAd> shown_;
  std::uint64_t nextShowId_ = 0;

  std::map<ViewAdFormat, ViewAdEvents> viewEvents_;
  std::vector<View> views_;
};

}  // namespace curbside::sdk
