#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/services/register_services_types.h"
#include "game/state/game_constants.h"
#include "sdk/analytics/analytics_log.h"
#include "support/engine_fixture.h"
#include "support/fresh_game_state.h"

namespace curbside::game::test {

// An engine with a fresh game state whose analytics events land in the test's data folder.
class AnalyticsFixture : public curbside::test::EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override { registerServicesTypes(types); }

  // Each line of analytics.jsonl without its time stamp: {"name": ..., "parameters": [...]}.
  std::vector<nlohmann::ordered_json> recordedEvents() const {
    std::ifstream file(folder().path() / "data" / sdk::AnalyticsLog::kFileName);
    std::vector<nlohmann::ordered_json> events;
    for (std::string line; std::getline(file, line);) {
      nlohmann::ordered_json event = nlohmann::ordered_json::parse(line);
      event.erase("time");
      events.push_back(std::move(event));
    }
    return events;
  }

 private:
  curbside::test::FreshGameState gameState_;
};

}  // namespace curbside::game::test
