/*
 * Simulates an ad mediation SDK on a real-time queue. Starts, loads and the end of a shown ad are
 * timers; their outcomes are posted as callbacks and reach the game from advance(). A full-screen
 * slot goes from Empty through Loading to Loaded and is Empty again once shown, with at most one
 * such ad up at a time. Views instead reload themselves in an endless cycle. Loads are answered
 * from the connection and a seeded random draw.
 */
#include "sdk/ads/simulated_mediation_sdk.h"

#include <algorithm>

namespace curbside::sdk {

namespace {

std::string describe(std::string_view format, const std::string& unitId) {
  return std::string(format) + " unit " + unitId;
}

}  // namespace

SimulatedMediationSdk::SimulatedMediationSdk(Log& log, std::function<bool()> isOnline, SimulatedAdSettings settings)
    : log_(log), isOnline_(std::move(isOnline)), settings_(std::move(settings)), random_(settings_.seed) {
  // Run through the setter for its clamp, since std::bernoulli_distribution requires a probability
  // from 0 to 1.
  setFillRate(settings_.fillRate);
}

void SimulatedMediationSdk::advance(double realSeconds) { queue_.advance(realSeconds); }

void SimulatedMediationSdk::setSdkInitializedCallback(InitializedCallback callback) {
  initialized_ = std::move(callback);
}

void SimulatedMediationSdk::setSdkKey(std::string key) {
  if (startState_ != StartState::NotStarted) {
    log_.warning("ad SDK: the SDK key cannot change after the start; ignored");
    return;
  }
  sdkKey_ = std::move(key);
}

// A start refused for a missing key or connection leaves the state at NotStarted, so the game may
// call again; no callback reports the refusal.
void SimulatedMediationSdk::start() {
  if (startState_ != StartState::NotStarted) {
    log_.info("ad SDK: already started");
    return;
  }
  if (sdkKey_.empty()) {
    log_.error("ad SDK: cannot start without an SDK key");
    return;
  }
  if (!isOnline_()) {
    log_.warning("ad SDK: start failed, no internet connection");
    return;
  }
  // Set before the latency runs, so a second start() or a key change during the wait is already
  // refused.
  startState_ = StartState::Starting;
  queue_.schedule(settings_.startLatencySeconds, [this] {
    startState_ = StartState::Running;
    queue_.post([this] {
      // Read at delivery, so a callback set after start() still counts. The copy keeps the
      // function alive if it replaces initialized_ while running.
      const InitializedCallback callback = initialized_;
      if (callback) callback(SdkConfiguration{.testAds = true});
    });
  });
}

void SimulatedMediationSdk::setFullScreenAdEvents(FullScreenAdFormat format, FullScreenAdEvents events) {
  // Replaces the whole set: a callback left out of the new events becomes empty, not the previous
  // one.
  fullScreenEvents_[format] = std::move(events);
}

void SimulatedMediationSdk::setViewAdEvents(ViewAdFormat format, ViewAdEvents events) {
  viewEvents_[format] = std::move(events);
}

void SimulatedMediationSdk::setFillRate(double fillRate) { settings_.fillRate = std::clamp(fillRate, 0.0, 1.0); }

// Records the request with the privacy flags of this moment, so later changes to them do not alter
// it. Before initialisation it records nothing and returns false.
bool SimulatedMediationSdk::sendRequest(std::string_view format, const std::string& unitId) {
  if (!isInitialized()) return false;
  requests_.push_back({std::string(format), unitId, privacy_});
  return true;
}

// Runs when the latency has passed, not at the request, so a connection lost in between fails the
// load. An offline answer comes before the random draw and leaves the seeded sequence where it
// was.
std::optional<AdError> SimulatedMediationSdk::answerRequest() {
  if (!isOnline_()) return AdError{AdErrorCode::NetworkError, "no internet connection"};
  if (!std::bernoulli_distribution(settings_.fillRate)(random_)) {
    return AdError{AdErrorCode::NoFill, "no ad to serve for this request"};
  }
  return std::nullopt;
}

AdInfo SimulatedMediationSdk::testAdInfo() const { return {.networkName = "desktop test ads", .revenue = 0.0}; }

// Full-screen ads.

void SimulatedMediationSdk::loadFullScreenAd(FullScreenAdFormat format, const std::string& unitId) {
  SlotState& slot = slots_[{format, unitId}];
  if (slot != SlotState::Empty) {
    log_.info("ad SDK: " + describe(adFormatName(format), unitId) + " is already " +
              (slot == SlotState::Loading ? "loading" : "loaded") + "; load ignored");
    return;
  }
  // The slot stays Empty on this path, so the same unit can be loaded again after initialisation.
  if (!sendRequest(adFormatName(format), unitId)) {
    post(fullScreenEvents_, format, &FullScreenAdEvents::onLoadFailed, unitId,
         AdError{AdErrorCode::NotInitialized, "load requested before the SDK was initialised"});
    return;
  }
  slot = SlotState::Loading;
  queue_.schedule(settings_.loadLatencySeconds, [this, format, unitId] { completeFullScreenLoad(format, unitId); });
}

void SimulatedMediationSdk::completeFullScreenLoad(FullScreenAdFormat format, const std::string& unitId) {
  const std::optional<AdError> failure = answerRequest();
  // A failed load empties the slot, because a slot left at Loading would ignore further loads.
  slots_[{format, unitId}] = failure ? SlotState::Empty : SlotState::Loaded;
  if (failure) {
    post(fullScreenEvents_, format, &FullScreenAdEvents::onLoadFailed, unitId, *failure);
  } else {
    post(fullScreenEvents_, format, &FullScreenAdEvents::onLoaded, unitId, testAdInfo());
  }
}

// A loaded ad also reports false while another ad is up, matching the check in showFullScreenAd().
bool SimulatedMediationSdk::isFullScreenAdReady(FullScreenAdFormat format, const std::string& unitId) const {
  const auto slot = slots_.find({format, unitId});
  return !shown_ && slot != slots_.end() && slot->second == SlotState::Loaded;
}

void SimulatedMediationSdk::showFullScreenAd(FullScreenAdFormat format, const std::string& unitId) {
  if (shown_) {
    failDisplay(format, unitId, {AdErrorCode::AdAlreadyShowing, "another full-screen ad is up"});
    return;
  }
  const auto slot = slots_.find({format, unitId});
  if (slot == slots_.end() || slot->second != SlotState::Loaded) {
    failDisplay(format, unitId,
                {AdErrorCode::AdNotReady, "no loaded ad for " + describe(adFormatName(format), unitId)});
    return;
  }
  // Showing uses the ad up, so the next load of this unit may begin while this one is still on
  // screen.
  slot->second = SlotState::Empty;
  const std::uint64_t id = nextShowId_++;
  shown_ = ShownAd{format, unitId, queue_.now() + settings_.testAdSeconds, id};
  // The id ties the timer to this show. With 30-second ads, one closed after 5 seconds leaves its
  // timer pending; if another is up when it fires, the ids differ and that ad keeps running.
  queue_.schedule(settings_.testAdSeconds, [this, id] {
    if (shown_ && shown_->id == id) endTestAd(true);
  });
  post(fullScreenEvents_, format, &FullScreenAdEvents::onDisplayed, unitId, testAdInfo());
  post(fullScreenEvents_, format, &FullScreenAdEvents::onRevenuePaid, unitId, testAdInfo());
}

// Leaves the slot alone, so an ad refused because another is up stays loaded for a later try. The
// AdInfo is empty because nothing was shown.
void SimulatedMediationSdk::failDisplay(FullScreenAdFormat format, const std::string& unitId, AdError error) {
  post(fullScreenEvents_, format, &FullScreenAdEvents::onDisplayFailed, unitId, std::move(error), AdInfo{});
}

std::optional<TestAd> SimulatedMediationSdk::testAd() const {
  if (!shown_) return std::nullopt;
  // The clamp matters for a negative testAdSeconds, which would put endsAt before the present.
  return TestAd{shown_->format, shown_->unitId, std::max(0.0, shown_->endsAt - queue_.now())};
}

void SimulatedMediationSdk::closeTestAd() { endTestAd(false); }

void SimulatedMediationSdk::finishTestAd() { endTestAd(true); }

void SimulatedMediationSdk::clickTestAd() {
  if (!shown_) return;
  post(fullScreenEvents_, shown_->format, &FullScreenAdEvents::onClicked, shown_->unitId, testAdInfo());
}

void SimulatedMediationSdk::endTestAd(bool watchedToEnd) {
  if (!shown_) return;
  // Copied first because the reset destroys the record; the events below still need its format and
  // unit id.
  const ShownAd ad = *shown_;
  shown_.reset();
  // The reward is posted ahead of the dismissal, the order FullScreenAdEvents promises. An
  // interstitial watched to the end ends just like one closed early.
  if (watchedToEnd && earnsReward(ad.format)) {
    post(fullScreenEvents_, ad.format, &FullScreenAdEvents::onReceivedReward, ad.unitId, settings_.reward,
         testAdInfo());
  }
  post(fullScreenEvents_, ad.format, &FullScreenAdEvents::onDismissed, ad.unitId, testAdInfo());
}

// View ads. Views are never removed, so their index in views_ names them for the timers.

void SimulatedMediationSdk::createViewAd(ViewAdFormat format, const std::string& unitId, AdViewPosition position) {
  if (findView(format, unitId)) {
    log_.warning("ad SDK: " + describe(adFormatName(format), unitId) + " already has a view; ignored");
    return;
  }
  views_.push_back({AdViewState{.format = format, .unitId = unitId, .position = position}});
  loadView(views_.size() - 1);
}

SimulatedMediationSdk::View* SimulatedMediationSdk::findView(ViewAdFormat format, const std::string& unitId) {
  const auto found = std::find_if(views_.begin(), views_.end(), [&](const View& view) {
    return view.state.format == format && view.state.unitId == unitId;
  });
  return found != views_.end() ? &*found : nullptr;
}

SimulatedMediationSdk::View* SimulatedMediationSdk::findViewOrWarn(ViewAdFormat format, const std::string& unitId) {
  View* view = findView(format, unitId);
  if (!view) log_.warning("ad SDK: no view for " + describe(adFormatName(format), unitId) + "; ignored");
  return view;
}

// Both outcomes schedule another load, so a view created before initialisation keeps retrying and
// recovers by itself once the SDK runs.
void SimulatedMediationSdk::loadView(std::size_t index) {
  const AdViewState& state = views_[index].state;
  if (sendRequest(adFormatName(state.format), state.unitId)) {
    queue_.schedule(settings_.loadLatencySeconds, [this, index] { completeViewLoad(index); });
    return;
  }
  post(viewEvents_, state.format, &ViewAdEvents::onLoadFailed, state.unitId,
       AdError{AdErrorCode::NotInitialized, "view loaded before the SDK was initialised"});
  scheduleViewLoad(index);
}

// A failed refresh leaves the loaded flag and revenue state alone, so an earlier ad stays in the
// view. A new ad clears revenuePaid and can pay once itself.
void SimulatedMediationSdk::completeViewLoad(std::size_t index) {
  View& view = views_[index];
  if (const std::optional<AdError> failure = answerRequest()) {
    post(viewEvents_, view.state.format, &ViewAdEvents::onLoadFailed, view.state.unitId, *failure);
  } else {
    view.state.loaded = true;
    view.revenuePaid = false;
    post(viewEvents_, view.state.format, &ViewAdEvents::onLoaded, view.state.unitId, testAdInfo());
    payViewRevenueIfSeen(view);
  }
  scheduleViewLoad(index);
}

// The wait counts from the end of a load, not its start: with a latency of 1 second and a refresh
// of 30, requests go out at 0, 31 and 62 seconds.
void SimulatedMediationSdk::scheduleViewLoad(std::size_t index) {
  queue_.schedule(settings_.viewRefreshSeconds, [this, index] { loadView(index); });
}

// Called both after a load and after a show, as either may come last. The flag stops hiding and
// showing the same ad from paying twice.
void SimulatedMediationSdk::payViewRevenueIfSeen(View& view) {
  if (!view.state.visible || !view.state.loaded || view.revenuePaid) return;
  view.revenuePaid = true;
  post(viewEvents_, view.state.format, &ViewAdEvents::onRevenuePaid, view.state.unitId, testAdInfo());
}

void SimulatedMediationSdk::setBannerBackgroundColor(const std::string& unitId, AdColor color) {
  if (View* view = findViewOrWarn(ViewAdFormat::Banner, unitId)) view->state.background = color;
}

void SimulatedMediationSdk::showViewAd(ViewAdFormat format, const std::string& unitId) {
  View* view = findViewOrWarn(format, unitId);
  if (!view) return;
  // Set even before an ad has loaded; completeViewLoad() then pays the revenue when one arrives.
  view->state.visible = true;
  payViewRevenueIfSeen(*view);
}

void SimulatedMediationSdk::hideViewAd(ViewAdFormat format, const std::string& unitId) {
  if (View* view = findViewOrWarn(format, unitId)) view->state.visible = false;
}

// Returns copies, so a caller may keep them across frames but must ask again to see changes.
std::vector<AdViewState> SimulatedMediationSdk::views() const {
  std::vector<AdViewState> states;
  states.reserve(views_.size());
  for (const View& view : views_) states.push_back(view.state);
  return states;
}

void SimulatedMediationSdk::clickViewAd(ViewAdFormat format, const std::string& unitId) {
  const View* view = findViewOrWarn(format, unitId);
  // A click on a hidden or still empty view is dropped without a warning, unlike one on an unknown
  // view.
  if (!view || !view->state.visible || !view->state.loaded) return;
  post(viewEvents_, format, &ViewAdEvents::onClicked, unitId, testAdInfo());
}

}  // namespace curbside::sdk
