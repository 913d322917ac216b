/*
 * Passes the type registry to the ad and the analytics component, each of which registers itself.
 */
#include "game/services/register_services_types.h"

#include "game/services/analytics_service_init.h"
#include "game/services/mob_ads_network.h"

namespace curbside::game {

void registerServicesTypes(TypeRegistry& types) {
  MobAdsNetwork::registerType(types);
  AnalyticsServiceInit::registerType(types);
}

}  // namespace curbside::game
