/*
 * Claims the live session place on load, then either keeps its object across scene loads and
 * starts the session, or destroys that object.
 */
#include "sdk/analytics/session_analytics_component.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside::sdk {

void SessionAnalyticsComponent::onLoad() {
  session_ = std::make_unique<SessionAnalytics>(engine().log(), engine().settings().dataDir);
  if (!session_->tryClaim()) {
    object().destroy();
    return;
  }
  // If the holder went away with its scene, its destructor would free the place and the next copy
  // would write a second session line.
  engine().scenes().keepAcrossLoads(object());
  session_->start();
}

void SessionAnalyticsComponent::registerType(TypeRegistry& types) {
  types.add<SessionAnalyticsComponent>("SessionAnalyticsComponent");
}

}  // namespace curbside::sdk
