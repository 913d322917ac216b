/*
 * Passes one registry through the registration function of each layer: engine types first, then
 * the vehicle's, then the game's and the SDK's mixed. Nothing is kept here, and no result is
 * checked between the calls. A new group of component types becomes known to the registry through
 * this function only once its call is added to the list.
 */
#include "app/register_all_types.h"

#include "engine/anim/register_anim_types.h"
#include "engine/audio/register_audio_types.h"
#include "engine/core/type_registry.h"
#include "engine/physics/register_physics_types.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/register_ui_types.h"
#include "game/cameras/register_camera_types.h"
#include "game/frontend/register_frontend_types.h"
#include "game/gameplay/register_gameplay_types.h"
#include "game/promotion/register_promotion_types.h"
#include "game/rewind/register_rewind_types.h"
#include "game/services/register_services_types.h"
#include "game/world/register_world_types.h"
#include "sdk/analytics/session_analytics_component.h"
#include "sdk/dailyrewards/register_daily_rewards_types.h"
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
  // A single component that registers through its own static function, so its header is included
  // directly.
  sdk::SessionAnalyticsComponent::registerType(types);
  game::registerFrontendTypes(types);
  game::registerGameplayTypes(types);
  game::registerRewindTypes(types);
  game::registerWorldTypes(types);
  game::registerCameraTypes(types);
  game::registerPromotionTypes(types);
}

}  // namespace curbside::app
