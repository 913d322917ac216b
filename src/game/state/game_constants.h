#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace curbside {
class Engine;
}

namespace curbside::game {

// The game state that outlives scenes: the player's choices, the running attempt's counters, the indicator and
// signal flags, and the names of the preferences-store keys that hold saved progress.
//
// There is one record per process. It takes the defaults below the first time anything touches it and is never
// saved as a whole, so every launch starts again at mode 1, level 1, vehicle 1; what must outlive the process lives
// only in the preferences store, under the keys below. Scene controllers read and write the fields directly, on
// the main thread only (no locking).
class GameConstants {
 public:
  static GameConstants& get();
  // Back to the defaults, as a new process would start: links are empty again until loadLinks runs.
  static void resetForTests();

  GameConstants(const GameConstants&) = delete;
  GameConstants& operator=(const GameConstants&) = delete;

  // Reads the two store addresses from config/store.json below the assets folder:
  //   {"packageIdentifier": "com.example.game", "moreAppsLink": "market://search?q=pub:Example"}
  // rateUsLink becomes the store's details-page address followed by the package identifier (letters, digits, '_'
  // and '.'). A missing or malformed file or field leaves both links empty, which the address opener refuses, and
  // writes one console error naming the file and the field.
  void loadLinks(Engine& engine);

  // --- Choices, kept until the menus change them.
  int activeMode = 1;       // 1 parking, 2 driving school, 3 city drive
  int activeLevel = 1;      // within activeMode, from 1; a completion advances it, so it then names the next level
  int activeCharacter = 1;  // the chosen vehicle, 1 to 10
  int activeReward = 1;     // what the pending rewarded ad pays: 1 skip to the next level, 2 double the coins

  // --- Counters.
  int rateUsCount = 0;  // completions since the rating offer was last due: 0, 1, 2, then back to 0
  // The per-attempt fields below are cleared each time the gameplay scene starts (a restart and a move to the
  // next level both load it again).
  int hitCount = 0;    // obstacle contacts in this attempt
  int stopPoints = 0;  // stop-point zones passed in this level (turn and signal zones do not count)
  bool isLevelComplete = false;
  bool firstObjectiveCleared = false;  // the garbage truck has made its first pick-up
  bool retryCheck = false;             // the one rewind offer of this attempt has been used

  // --- Flags kept current by other components.
  bool policyPanelOn = false;     // true while no consent panel is on screen: the back key may open the exit panel
  bool firstTimeAdCheck = false;  // the ad service has been started once in this process
  bool leftCheck = false;         // the player vehicle's indicator stands on left (see applyIndicatorState)
  bool rightCheck = false;        // ... on right
  bool hazardCheck = false;       // the player vehicle's hazard lights are on
  bool signalSignCheck = false;   // the traffic light the player approaches shows green

  // --- Preferences-store keys: the one list of saved progress. Each literal equals its field's name. A missing key
  // is never an error: reads pass a default, 0 unless noted.
  //
  // int, highest playable level of mode 1; every level up to it is open. Missing means level 1 only; the main menu
  // writes 1 when it is missing. Raised by one per newly completed level, never capped.
  static constexpr std::string_view unlockedLevels = "unlockedLevels";
  static constexpr std::string_view unlockedLevels1 = "unlockedLevels1";  // int, the same for mode 2
  static constexpr std::string_view unlockedLevels2 = "unlockedLevels2";  // int, the same for mode 3
  // float, the coin balance. Missing means 0 coins; the main menu writes 0.0 when it is missing.
  static constexpr std::string_view currency = "currency";
  // int, 1 once vehicle N has been bought. Missing means not owned. Vehicle 1 is always owned and has no key.
  static constexpr std::string_view car2 = "car2";
  static constexpr std::string_view car3 = "car3";
  static constexpr std::string_view car4 = "car4";
  static constexpr std::string_view car5 = "car5";
  static constexpr std::string_view car6 = "car6";
  static constexpr std::string_view car7 = "car7";
  static constexpr std::string_view car8 = "car8";
  static constexpr std::string_view car9 = "car9";
  static constexpr std::string_view car10 = "car10";
  // int, 1 once the player has accepted the consent panel. Missing means consent not yet given.
  static constexpr std::string_view privacy = "privacy";
  // int, 1 once the player has pressed the rate button in the gameplay scene; the rating offer then stays away.
  static constexpr std::string_view rateUs = "rateUs";
  // int, written as 1 the first time the gameplay hint operation runs; only its presence is tested.
  static constexpr std::string_view hintPanel = "hintPanel";

  // --- Store addresses, from configuration (loadLinks).
  std::string rateUsLink;    // this game's page in the store
  std::string moreAppsLink;  // the publisher's page of games in the store

 private:
  GameConstants() = default;
  GameConstants& operator=(GameConstants&&) = default;
};

// The key of the highest playable level of `mode`: unlockedLevels, unlockedLevels1 or unlockedLevels2 for modes 1
// to 3; none for any other mode.
std::optional<std::string_view> unlockKeyForMode(int mode);

}  // namespace curbside::game
