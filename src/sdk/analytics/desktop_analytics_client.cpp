/*
 * Turns events into JSON parameter arrays and hands them to the analytics file. Both logEvent()
 * overloads meet in record(), which lets an event through only while collection is enabled.
 * Dependency checks take a separate path: they wait in pendingChecks_ until advance() answers
 * them, whether or not collection is enabled.
 */
#include "sdk/analytics/desktop_analytics_client.h"

#include <string>
#include <utility>

namespace curbside::sdk {

namespace {

nlohmann::ordered_json parameterLine(std::string_view name, nlohmann::ordered_json value) {
  nlohmann::ordered_json parameter;
  parameter["name"] = name;
  parameter["value"] = std::move(value);
  return parameter;
}

}  // namespace

DesktopAnalyticsClient::DesktopAnalyticsClient(Log& log, std::filesystem::path dataFolder)
    : log_(log), file_(log, std::move(dataFolder)) {}

void DesktopAnalyticsClient::advance(double /*realSeconds: the check answers on the next frame, however long*/) {
  if (pendingChecks_.empty()) return;
  std::vector<DependencyCallback> answering;
  // The waiting callbacks move to a local list first, so one that asks for another check adds to
  // the emptied member, to be answered by a later advance(), and does not disturb the loop below.
  answering.swap(pendingChecks_);
  const DependencyStatus status =
      file_.isWritable() ? DependencyStatus::Available : DependencyStatus::StorageUnwritable;
  for (const DependencyCallback& done : answering) {
    if (done) done(status);
  }
}

void DesktopAnalyticsClient::logEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  for (const AnalyticsParameter& parameter : parameters) {
    // The generic visitor passes the held type on, so a string stays a JSON string and an integer
    // a JSON number.
    std::visit([&](const auto& value) { lines.push_back(parameterLine(parameter.name, value)); }, parameter.value);
  }
  record(name, lines);
}

void DesktopAnalyticsClient::logEvent(std::string_view name, std::string_view parameterName, double value) {
  // The explicit array() keeps the single object wrapped: "level" with 2.5 gives
  // [{"name":"level","value":2.5}], the same shape as the other overload.
  record(name, nlohmann::ordered_json::array({parameterLine(parameterName, value)}));
}

void DesktopAnalyticsClient::checkAndFixDependencies(DependencyCallback done) {
  pendingChecks_.push_back(std::move(done));
}

void DesktopAnalyticsClient::record(std::string_view name, const nlohmann::ordered_json& parameters) {
  if (!collecting_) {
    log_.info("analytics: event \"" + std::string(name) + "\" dropped, collection is not enabled");
    return;
  }
  file_.append(name, parameters);
}

}  // namespace curbside::sdk
