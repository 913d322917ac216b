#include "game/services/analytics_service_init.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/type_builder.h"
#include "sdk/analytics/analytics_service.h"

namespace curbside::game {

void AnalyticsServiceInit::registerType(TypeRegistry& types) {
  types.add<AnalyticsServiceInit>("AnalyticsServiceInit");
}

void AnalyticsServiceInit::onStart() {
  sdk::AnalyticsClient& client = sdk::AnalyticsService::of(engine()).client();
  // The answer may come after this component is gone (its scene unloaded in between): collection is the client's
  // and is still enabled, only the app handle has nowhere to go.
  client.checkAndFixDependencies(
      [self = Ref<AnalyticsServiceInit>(this), &client, &log = engine().log()](sdk::DependencyStatus status) {
        if (status != sdk::DependencyStatus::Available) {
          log.error("Could not resolve all analytics dependencies: " + std::string(sdk::dependencyStatusName(status)));
          return;
        }
        if (AnalyticsServiceInit* init = self.get()) init->app = client.defaultApp();
        client.enableCollection();
      });
}

}  // namespace curbside::game
