#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "sdk/analytics/analytics_client.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// Starts the engine's analytics client at its first activation: asks the client to check and fix its
// dependencies, and when the answer (a frame later) is Available keeps the client's default app in `app` and
// enables collection. Any other answer is one console error naming the status, and nothing is enabled.
class AnalyticsServiceInit : public Behaviour {
 public:
  // Empty until the client has answered Available.
  std::optional<sdk::AnalyticsApp> app;

  static void registerType(TypeRegistry& types);

  void onStart() override;
};

}  // namespace curbside::game
