#include "app/register_all_types.h"

#include "engine/anim/anim_types.h"
#include "engine/audio/audio_types.h"
#include "engine/core/type_registry.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "game/frontend/frontend_types.h"
#include "game/services/services_types.h"
#include "sdk/analytics/session_analytics_component.h"
#include "sdk/dailyrewards/daily_rewards_types.h"

namespace curbside::app {

void registerAllTypes(TypeRegistry& types) {
  registerAudioTypes(types);
  registerUiTypes(types);
  registerRenderTypes(types);
  registerAnimTypes(types);
  game::registerServicesTypes(types);
  sdk::registerDailyRewardsTypes(types);
  sdk::SessionAnalyticsComponent::registerType(types);
  game::registerFrontendTypes(types);
}

}  // namespace curbside::app
