#pragma once

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// The gameplay scene's types: GamePlayManager, LevelManager, DashboardGearButton and IndicatorFlags.
void registerGameplayTypes(TypeRegistry& types);

}  // namespace curbside::game
