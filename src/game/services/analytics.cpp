/*
 * Builds and sends the game's analytics events. The three level calls differ only in event names
 * and success value and share sendLevelEvents, which reads the active mode, assembles one
 * parameter list and logs it under two names. LogEvent skips all that and hands its single value
 * straight to the client.
 */
#include "game/services/analytics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/state/game_constants.h"
#include "sdk/analytics/analytics_client.h"
#include "sdk/analytics/analytics_service.h"

namespace curbside::game {

namespace {

using sdk::AnalyticsClient;

// The views refer to string literals, so they stay valid after the return; nullopt is what makes
// sendLevelEvents send nothing.
std::optional<std::string_view> modeName(int activeMode) {
  switch (activeMode) {
    case 1:
      return "parking_mode";
    case 2:
      return "driving_school";
    case 3:
      return "city_drive";
    default:
      return std::nullopt;
  }
}

// `success` is left out of the level-start events.
void sendLevelEvents(Engine& engine, std::string_view gameEvent, std::string_view serviceEvent,
                     std::optional<bool> success, int levelNo) {
  const std::optional<std::string_view> mode = modeName(GameConstants::get().activeMode);
  if (!mode) return;
  std::vector<sdk::AnalyticsParameter> parameters{{"mode", std::string(*mode)}};
  // Tests whether a value was given, not what it is: a failure passes false and still gets its
  // "False" parameter.
  if (success) {
    parameters.push_back({std::string(AnalyticsClient::kParameterSuccess), std::string(*success ? "True" : "False")});
  }
  parameters.push_back({std::string(AnalyticsClient::kParameterLevel), static_cast<std::int64_t>(levelNo)});
  AnalyticsClient& client = sdk::AnalyticsService::of(engine).client();
  // With activeMode 2 and level 7, a completion logs "level_complete" and then kEventLevelEnd,
  // both carrying "driving_school", "True" and 7.
  client.logEvent(gameEvent, parameters);
  client.logEvent(serviceEvent, parameters);
}

}  // namespace

void Analytics::LogLevelStart(Engine& engine, int levelNo) {
  sendLevelEvents(engine, "level_start", AnalyticsClient::kEventLevelStart, std::nullopt, levelNo);
}

void Analytics::LogLevelComplete(Engine& engine, int levelNo) {
  sendLevelEvents(engine, "level_complete", AnalyticsClient::kEventLevelEnd, true, levelNo);
}

void Analytics::LogLevelFail(Engine& engine, int levelNo) {
  sendLevelEvents(engine, "level_fail", AnalyticsClient::kEventLevelEnd, false, levelNo);
}

void Analytics::LogEvent(Engine& engine, std::string_view eventCategory, std::string_view eventName, float value) {
  sdk::AnalyticsService::of(engine).client().logEvent(eventCategory, eventName, static_cast<double>(value));
}

void Analytics::initialize(bool /*val*/) {}

void Analytics::rewardedVideoFailed(std::string_view /*scene*/, int /*value*/) {}

void Analytics::rewardGivenToUser(std::string_view /*scene*/, int /*value*/) {}

void Analytics::GameOver() {}

}  // namespace curbside::game
