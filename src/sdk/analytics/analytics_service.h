#pragma once

#include <memory>

#include "engine/core/engine_system.h"
#include "sdk/analytics/analytics_client.h"

namespace curbside {
class Engine;
}

namespace curbside::sdk {

// The engine's analytics client. It owns the client and pumps it at step 1 of every frame with the frame's real
// length, so the client's answers reach the game on the main thread, before the frame's behaviours run.
class AnalyticsService : public EngineSystem {
 public:
  // The engine's analytics service, added on first use with the desktop client, which writes analytics.jsonl in
  // the engine's data folder.
  static AnalyticsService& of(Engine& engine);
  // Adds the service with another client. Only before the first of(): throws std::logic_error when the engine has
  // its analytics service already.
  static AnalyticsService& install(Engine& engine, std::unique_ptr<AnalyticsClient> client);

  explicit AnalyticsService(std::unique_ptr<AnalyticsClient> client) : client_(std::move(client)) {}

  AnalyticsClient& client() { return *client_; }

  void beginFrame(double realSeconds) override { client_->advance(realSeconds); }

 private:
  std::unique_ptr<AnalyticsClient> client_;
};

}  // namespace curbside::sdk
