#pragma once

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// The component types of the ad and analytics services: MobAdsNetwork, AnalyticsServiceInit.
void registerServicesTypes(TypeRegistry& types);

}  // namespace curbside::game
