#pragma once

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// The menu controllers and their helpers: MainMenu, BgSoundController, ModeSelection, LevelSelection,
// CharacterSelection, SelectVehicle, LoadPlayer, PrivacyPolicy, DailyRewardScript, BackToMainMenu and DialogPanel.
void registerFrontendTypes(TypeRegistry& types);

}  // namespace curbside::game
