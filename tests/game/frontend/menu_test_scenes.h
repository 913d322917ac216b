#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace curbside::game::test {

// Small scenes that hold one menu controller each, with every reference it needs and the ad manager as the last
// root: a root that moves to the objects kept across loads while its scene wakes must come last. Object names are
// the paths the tests look up.

inline nlohmann::json clickAndLoading() {
  return nlohmann::json::parse(R"([
    {"id": "click", "name": "Click", "components": [{"type": "AudioSource", "clip": "click"}]},
    {"id": "loading", "name": "Loading", "active": false}])");
}

inline nlohmann::json adsManager() {
  return nlohmann::json::parse(R"({"name": "AdsManager", "components": [{"type": "MobAdsNetwork"}]})");
}

inline nlohmann::json ref(const std::string& id) { return {{"ref", id}}; }

// The click sound and the loading overlay first, then `objects`, whose last root stays last.
inline std::string sceneOf(const nlohmann::json& objects) {
  nlohmann::json all = clickAndLoading();
  for (const auto& object : objects) all.push_back(object);
  return nlohmann::json{{"objects", all}}.dump();
}

// The main menu with its consent panel, exit panel and coin label. The music and the ad manager share the last
// root: both move to the objects kept across loads while the scene wakes.
inline std::string mainMenuScene() {
  return sceneOf(nlohmann::json::parse(R"([
    {"name": "Menu", "components": [{"type": "MainMenu", "btnSound": {"ref": "click"}, "exitPanel": {"ref": "exit"},
                                     "loading": {"ref": "loading"}, "cash": {"ref": "cash"}}]},
    {"id": "exit", "name": "ExitPanel", "active": false},
    {"id": "cash", "name": "Cash", "components": [{"type": "Text"}]},
    {"name": "Consent", "components": [{"type": "PrivacyPolicy", "privacyPanel": {"ref": "panel"},
                                        "privacyLink": "https://example.com/privacy",
                                        "analyticsTemplate": "Analytics"}],
     "children": [{"id": "panel", "name": "Panel"}]},
    {"name": "Services", "children": [
      {"name": "Music", "tag": "Music",
       "components": [{"type": "AudioSource", "clip": "music", "loop": true, "playOnLoad": true},
                      {"type": "BgSoundController"}]},
      {"name": "AdsManager", "components": [{"type": "MobAdsNetwork"}]}]}
  ])"));
}

inline constexpr const char* kAnalyticsTemplate =
    R"({"object": {"name": "SessionAnalytics", "components": [{"type": "SessionAnalyticsComponent"}]}})";

// Mode 2's button "Mode2" with its lock "Mode2/Lock"; the same for mode 3. Both closed.
inline std::string modeSelectionScene() {
  auto objects = nlohmann::json::parse(R"([
    {"name": "Modes", "components": [{"type": "ModeSelection", "btnSound": {"ref": "click"},
                                      "loading": {"ref": "loading"},
                                      "locks": [{"ref": "lock2"}, {"ref": "lock3"},
                                                {"ref": "mode2"}, {"ref": "mode3"}]}]},
    {"id": "mode2", "name": "Mode2", "components": [{"type": "Button", "interactable": false}],
     "children": [{"id": "lock2", "name": "Lock"}]},
    {"id": "mode3", "name": "Mode3", "components": [{"type": "Button", "interactable": false}],
     "children": [{"id": "lock3", "name": "Lock"}]}
  ])");
  objects.push_back(adsManager());
  return sceneOf(objects);
}

// Grids "Grid1" to "Grid3" (hidden) with 30, 10 and 10 level buttons "GridM/LevelN", each with its lock
// "GridM/LevelN/Lock" (shown).
inline std::string levelSelectionScene() {
  nlohmann::json controller = {{"type", "LevelSelection"}, {"btnSound", ref("click")}, {"loading", ref("loading")}};
  nlohmann::json objects = nlohmann::json::array();
  const int levels[] = {30, 10, 10};
  const char* lockLists[] = {"locks", "locks1", "locks2"};
  for (int mode = 1; mode <= 3; ++mode) {
    const std::string grid = "Grid" + std::to_string(mode);
    controller["modes"].push_back(ref(grid));
    nlohmann::json buttons = nlohmann::json::array();
    for (int level = 1; level <= levels[mode - 1]; ++level) {
      const std::string lock = grid + "Lock" + std::to_string(level);
      controller[lockLists[mode - 1]].push_back(ref(lock));
      buttons.push_back({{"name", "Level" + std::to_string(level)},
                         {"components", {{{"type", "Button"}}}},
                         {"children", {{{"id", lock}, {"name", "Lock"}}}}});
    }
    objects.push_back({{"id", grid}, {"name", grid}, {"active", false}, {"children", buttons}});
  }
  objects.insert(objects.begin(),
                 nlohmann::json{{"name", "Levels"}, {"components", nlohmann::json::array({controller})}});
  objects.push_back(adsManager());
  return sceneOf(objects);
}

// The showcase "Cars" with the ten display objects "Cars/Vehicle1" to "Cars/Vehicle10"; "Lock", "Select",
// "Unlock", the hidden "StoreDialog" and "Congratulations", and the labels "PriceText" and "Coins".
inline std::string characterSelectionScene() {
  nlohmann::json controller = {{"type", "CharacterSelection"},
                               {"btnSound", ref("click")},
                               {"cars", ref("cars")},
                               {"lockImg", ref("lock")},
                               {"loading", ref("loading")},
                               {"selectBtn", ref("select")},
                               {"unlockBtn", ref("unlock")},
                               {"storeDialog", ref("store")},
                               {"priceLabel1Text", ref("price")},
                               {"currencyCount", ref("coins")},
                               {"CongratulationsPanel", ref("congrats")}};
  nlohmann::json vehicles = nlohmann::json::array();
  for (int number = 1; number <= 10; ++number) {
    const std::string id = "vehicle" + std::to_string(number);
    controller["priceLabel" + std::to_string(number)] = ref(id);
    controller["characters"].push_back(ref(id));
    vehicles.push_back({{"id", id}, {"name", "Vehicle" + std::to_string(number)}});
  }
  auto objects = nlohmann::json::parse(R"([
    {"id": "lock", "name": "Lock"}, {"id": "select", "name": "Select"}, {"id": "unlock", "name": "Unlock"},
    {"id": "store", "name": "StoreDialog", "active": false},
    {"id": "congrats", "name": "Congratulations", "active": false},
    {"id": "price", "name": "PriceText", "components": [{"type": "Text"}]},
    {"id": "coins", "name": "Coins", "components": [{"type": "Text"}]}
  ])");
  objects.insert(objects.begin(),
                 nlohmann::json{{"name", "Shop"}, {"components", nlohmann::json::array({controller})}});
  objects.push_back({{"id", "cars"}, {"name", "Cars"}, {"children", vehicles}});
  objects.push_back(adsManager());
  return sceneOf(objects);
}

}  // namespace curbside::game::test
