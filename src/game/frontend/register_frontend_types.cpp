/*
 * Hands one type registry to each menu controller in turn, and each class adds its own name,
 * fields and operations to it.
 */
#include "game/frontend/register_frontend_types.h"

#include "game/frontend/back_to_main_menu.h"
#include "game/frontend/bg_sound_controller.h"
#include "game/frontend/character_selection.h"
#include "game/frontend/daily_reward_script.h"
#include "game/frontend/dialog_panel.h"
#include "game/frontend/level_selection.h"
#include "game/frontend/load_player.h"
#include "game/frontend/main_menu.h"
#include "game/frontend/mode_selection.h"
#include "game/frontend/privacy_policy.h"
#include "game/frontend/select_vehicle.h"
#include "game/frontend/settings_panel.h"

namespace curbside::game {

// The list is kept by hand: a new controller needs its include above and its call here, or its
// registerType is not run from this function. SettingsPanel is part of the set too.
void registerFrontendTypes(TypeRegistry& types) {
  MainMenu::registerType(types);
  SettingsPanel::registerType(types);
  BgSoundController::registerType(types);
  ModeSelection::registerType(types);
  LevelSelection::registerType(types);
  CharacterSelection::registerType(types);
  SelectVehicle::registerType(types);
  LoadPlayer::registerType(types);
  PrivacyPolicy::registerType(types);
  DailyRewardScript::registerType(types);
  BackToMainMenu::registerType(types);
  DialogPanel::registerType(types);
}

}  // namespace curbside::game
