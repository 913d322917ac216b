#pragma once

namespace curbside {
class TypeRegistry;
}

namespace curbside::sdk {

// DailyRewards, DailyRewardsWindow and RewardDaySlot.
void registerDailyRewardsTypes(TypeRegistry& types);

}  // namespace curbside::sdk
