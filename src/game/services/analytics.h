#pragma once

#include <string_view>

namespace curbside {
class Engine;
}

namespace curbside::game {

// Turns game moments into events of the engine's analytics client (sdk::AnalyticsService). Fire and forget:
// nothing is reported back, and what the service does with an event is its own affair.
//
// A level event carries, in this order: "mode" (text: "parking_mode", "driving_school" or "city_drive" for
// GameConstants::activeMode 1 to 3 at the moment of the call), for completion and failure the service's success
// parameter (the text "True" or "False"), and the service's level parameter (the 64-bit level number passed in).
// Each level call sends the game's own event, then the service's predefined level event with the same
// parameters; with any other activeMode it sends nothing.
class Analytics {
 public:
  Analytics() = delete;

  // "level_start", then the service's level-start event.
  static void LogLevelStart(Engine& engine, int levelNo);
  // "level_complete" with success "True", then the service's level-end event.
  static void LogLevelComplete(Engine& engine, int levelNo);
  // "level_fail" with success "False", then the service's level-end event.
  static void LogLevelFail(Engine& engine, int levelNo);
  // One event named `eventCategory` with one numeric parameter `eventName` = `value`, widened to double.
  static void LogEvent(Engine& engine, std::string_view eventCategory, std::string_view eventName, float value);

  // Accepted and ignored: they send nothing.
  static void initialize(bool val);
  static void rewardedVideoFailed(std::string_view scene, int value);
  static void rewardGivenToUser(std::string_view scene, int value);
  static void GameOver();
};

}  // namespace curbside::game
