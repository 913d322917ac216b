#pragma once

namespace curbside::game {

// The scenes of the front end and of the game, by the names they are loaded under. "CharacterSelection" and
// "VehicleSelection" are the same vehicle selection scene under two names.
inline constexpr char kMainMenuScene[] = "MainMenu";
inline constexpr char kModeSelectionScene[] = "ModeSelection";
inline constexpr char kLevelSelectionScene[] = "LevelSelection";
inline constexpr char kCharacterSelectionScene[] = "CharacterSelection";
inline constexpr char kVehicleSelectionScene[] = "VehicleSelection";
inline constexpr char kVestSelectionScene[] = "VestSelection";
inline constexpr char kMaskSelectionScene[] = "MaskSelection";
inline constexpr char kGamePlayScene[] = "GamePlay";

// A forward step through the menus takes two of these from the tap to the scene change, in scaled seconds: the
// medium-rectangle ad shows at the tap, the controller's next step comes after one, the change after the second.
inline constexpr double kAdStepSeconds = 1.5;

}  // namespace curbside::game
