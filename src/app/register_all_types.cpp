#include "app/register_all_types.h"

#include "engine/anim/anim_types.h"
#include "engine/audio/audio_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"
#include "game/cameras/camera_types.h"
#include "game/frontend/frontend_types.h"
#include "game/gameplay/gameplay_types.h"
#include "game/promotion/promotion_types.h"
#include "game/services/services_types.h"
#include "game/world/world_types.h"
#include "sdk/analytics/session_analytics_component.h"
#include "sdk/dailyrewards/daily_rewards_types.h"
#include "vehicle/register_vehicle_types.h"

namespace curbside::app {

void registerAllTypes(TypeRegistry& types) {
  registerAudioTypes(types);
  registerUiTypes(types);
  registerRenderTypes(types);
  registerAnimTypes(types);
  registerPhysicsTypes(types);
  vehicle::registerVehicleTypes(types);
  game::registerServicesTypes(types);
  sdk::registerDailyRewardsTypes(types);
  sdk::SessionAnalyticsComponent::registerType(types);
  game::registerFrontendTypes(types);
  game::registerGameplayTypes(types);
  game::registerWorldTypes(types);
  game::registerCameraTypes(types);
  game::registerPromotionTypes(types);
}

}  // namespace curbside::app
