/*
 * Gives an engine its one analytics client: a lookup that adds the desktop client on first use,
 * and an installer for another client that has to run before that lookup.
 */
#include "sdk/analytics/analytics_service.h"

#include <stdexcept>
#include <utility>

#include "engine/core/engine.h"
#include "sdk/analytics/desktop_analytics_client.h"

namespace curbside::sdk {

AnalyticsService& AnalyticsService::of(Engine& engine) {
  if (AnalyticsService* existing = engine.system<AnalyticsService>()) return *existing;
  return engine.addSystem<AnalyticsService>(
      std::make_unique<DesktopAnalyticsClient>(engine.log(), engine.settings().dataDir));
}

AnalyticsService& AnalyticsService::install(Engine& engine, std::unique_ptr<AnalyticsClient> client) {
  // Throwing leaves the present client in place, since callers of of() may already hold references
  // to it.
  if (engine.system<AnalyticsService>()) {
    throw std::logic_error("the analytics service is in use already; install its client before the first use");
  }
  return engine.addSystem<AnalyticsService>(std::move(client));
}

}  // namespace curbside::sdk
