/*
 * Stands in for the ad mediation SDK with gmock methods and hands the registered event callbacks
 * back to the test. The constructor's default actions move each callback or event set into a
 * public member, from which reportInitialized() and the two events() overloads read it. The code
 * under test must therefore register its callbacks before a test raises an event.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <utility>

#include "sdk/ads/mediation_sdk.h"

namespace curbside::game::test {

// A mediation SDK under the test's exact control. It keeps the callbacks the manager registers, so that a test
// raises SDK events itself, at the moment it chooses; nothing happens in advance().
class MockMediationSdk : public sdk::MediationSdk {
 public:
  MockMediationSdk() {
    // ON_CALL sets behaviour without demanding a call. An EXPECT_CALL with no action of its own
    // still captures through it, but one that gives its own action replaces the capture.
    ON_CALL(*this, setSdkInitializedCallback).WillByDefault([this](InitializedCallback callback) {
      initialized = std::move(callback);
    });
    ON_CALL(*this, setFullScreenAdEvents)
        .WillByDefault([this](sdk::FullScreenAdFormat format, sdk::FullScreenAdEvents events) {
          // Registering the same format again replaces the earlier set, so a test raises events on
          // the latest one.
          fullScreenEvents[format] = std::move(events);
        });
    ON_CALL(*this, setViewAdEvents).WillByDefault([this](sdk::ViewAdFormat format, sdk::ViewAdEvents events) {
      viewEvents[format] = std::move(events);
    });
  }

  MOCK_METHOD(void, advance, (double), (override));
  MOCK_METHOD(void, setSdkInitializedCallback, (InitializedCallback), (override));
  MOCK_METHOD(void, setSdkKey, (std::string), (override));
  MOCK_METHOD(void, start, (), (override));
  MOCK_METHOD(void, setHasUserConsent, (bool), (override));
  MOCK_METHOD(void, setDoNotSell, (bool), (override));
  MOCK_METHOD(void, setIsAgeRestrictedUser, (bool), (override));
  MOCK_METHOD(void, setFullScreenAdEvents, (sdk::FullScreenAdFormat, sdk::FullScreenAdEvents), (override));
  MOCK_METHOD(void, setViewAdEvents, (sdk::ViewAdFormat, sdk::ViewAdEvents), (override));
  MOCK_METHOD(void, loadFullScreenAd, (sdk::FullScreenAdFormat, const std::string&), (override));
  // Without an action set by the test, gmock returns false here, so no ad counts as ready.
  MOCK_METHOD(bool, isFullScreenAdReady, (sdk::FullScreenAdFormat, const std::string&), (const, override));
  MOCK_METHOD(void, showFullScreenAd, (sdk::FullScreenAdFormat, const std::string&), (override));
  MOCK_METHOD(void, createViewAd, (sdk::ViewAdFormat, const std::string&, sdk::AdViewPosition), (override));
  MOCK_METHOD(void, setBannerBackgroundColor, (const std::string&, sdk::AdColor), (override));
  MOCK_METHOD(void, showViewAd, (sdk::ViewAdFormat, const std::string&), (override));
  MOCK_METHOD(void, hideViewAd, (sdk::ViewAdFormat, const std::string&), (override));

  // The SDK reports a successful start.
  void reportInitialized() const { initialized(sdk::SdkConfiguration{}); }
  // at() throws std::out_of_range for a format that was never registered, where operator[] would
  // insert an empty set.
  const sdk::FullScreenAdEvents& events(sdk::FullScreenAdFormat format) const { return fullScreenEvents.at(format); }
  const sdk::ViewAdEvents& events(sdk::ViewAdFormat format) const { return viewEvents.at(format); }

  InitializedCallback initialized;
  std::map<sdk::FullScreenAdFormat, sdk::FullScreenAdEvents> fullScreenEvents;
  std::map<sdk::ViewAdFormat, sdk::ViewAdEvents> viewEvents;
};

}  // namespace curbside::game::test
