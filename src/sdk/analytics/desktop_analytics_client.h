#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "sdk/analytics/analytics_client.h"
#include "sdk/analytics/analytics_log.h"

namespace curbside::sdk {

// The desktop client: every event becomes one line of the analytics file in the data folder (AnalyticsLog).
//
// Collection starts disabled. An event logged before enableCollection() is dropped with a console line that names
// it: nothing is recorded before the game asks for collection, and nothing is held back to be written later.
// The dependency check makes the data folder when it is missing and reports StorageUnwritable when the file
// cannot be opened for appending; it answers on the next advance().
class DesktopAnalyticsClient final : public AnalyticsClient {
 public:
  DesktopAnalyticsClient(Log& log, std::filesystem::path dataFolder);

  void advance(double realSeconds) override;

  void logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  void logEvent(std::string_view name, std::string_view parameterName, double value) override;

  void checkAndFixDependencies(DependencyCallback done) override;
  const AnalyticsApp& defaultApp() const override { return app_; }
  void enableCollection() override { collecting_ = true; }

  bool isCollectionEnabled() const { return collecting_; }
  const std::filesystem::path& logPath() const { return file_.path(); }

 private:
  void record(std::string_view name, const nlohmann::ordered_json& parameters);

  Log& log_;
  AnalyticsLog file_;
  AnalyticsApp app_{"default"};
  bool collecting_ = false;
  std::vector<DependencyCallback> pendingChecks_;
};

}  // namespace curbside::sdk
