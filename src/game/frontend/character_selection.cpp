/*
 * Runs the vehicle shop. Browsing steps a number round a ring, and showVehicle stores it as the
 * active character, which UnlockCars later reads to know what to buy. Balance and ownership live
 * in the preferences, so a purchase writes there and the labels are refreshed to match. Leaving
 * for gameplay is a timed chain, toGamePlay, showAd, changeScene, in which each step schedules the
 * next.
 */
#include "game/frontend/character_selection.h"

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/text.h"
#include "game/frontend/coin_text.h"
#include "game/frontend/menu_flow.h"
#include "game/frontend/menu_helpers.h"
#include "game/frontend/shop_catalogue.h"
#include "game/services/kelvo_ad_handler.h"
#include "game/state/game_constants.h"

namespace curbside::game {

namespace {
constexpr char kOwnedText[] = "Owned";
// The first vehicle for sale is handled apart: a short balance writes its price again, and buying it hides the
// showcase behind the congratulations panel, where the others leave the showcase visible beneath the panel.
constexpr int kFirstVehicleForSale = 2;
// The display objects in vehicle order, priceLabel1 first.
constexpr std::array<Ref<SceneObject> CharacterSelection::*, 10> kPriceLabels = {
    &CharacterSelection::priceLabel1, &CharacterSelection::priceLabel2, &CharacterSelection::priceLabel3,
    &CharacterSelection::priceLabel4, &CharacterSelection::priceLabel5, &CharacterSelection::priceLabel6,
    &CharacterSelection::priceLabel7, &CharacterSelection::priceLabel8, &CharacterSelection::priceLabel9,
    &CharacterSelection::priceLabel10};
}  // namespace

void CharacterSelection::onStart() {
  setMusicVolume(engine(), kMusicVolume);
  // Time scale and audio pause belong to the engine, not to this scene, so both are set to running
  // here.
  engine().clock().setTimeScale(1.f);
  AudioSystem::of(engine()).setPaused(false);
  showBalance();
  // Opens by stepping forward, so a currentCharacter of 0 in the scene data shows vehicle 1, and
  // the button sound plays on entry.
  nextCar();
}

void CharacterSelection::showBalance() {
  currencyCount->text = wholeCoinText(engine().preferences().getFloat(GameConstants::currency, 0.f));
}

void CharacterSelection::nextCar() {
  btnSound->play();
  ++currentCharacter;
  // Numbers run from 1 to ringSize(): with a ring of 10, stepping on from 10 gives 11 and wraps to
  // 1.
  if (currentCharacter > ringSize()) currentCharacter = 1;
  showVehicle(currentCharacter);
}

void CharacterSelection::prevCar() {
  btnSound->play();
  --currentCharacter;
  // The mirror of nextCar: stepping back from 1 gives 0, which becomes the last number.
  if (currentCharacter == 0) currentCharacter = ringSize();
  showVehicle(currentCharacter);
}

void CharacterSelection::showVehicle(int number) {
  const ShopVehicle* vehicle = shopVehicle(number);
  // A number without a catalogue entry is shown as owned under the first label. It returns before
  // activeCharacter is set, so the vehicle shown before stays the active one.
  if (!vehicle) {
    engine().log().info("next def");
    showOwned();
    showPriceLabelOnly(1);
    return;
  }
  if (!vehicle->browseLine.empty()) engine().log().info(vehicle->browseLine);
  // Browsing alone makes a vehicle active, owned or not; the buttons set below decide what can be
  // done with it.
  GameConstants::get().activeCharacter = number;
  showPriceLabelOnly(number);
  if (isOwned(*vehicle, engine().preferences())) {
    showOwned();
  } else {
    showForSale(*vehicle);
  }
}

// Labels count from 1 and the array from 0, so number 3 turns on index 2 and turns off the rest. A
// number outside 1 to 10 hides them all.
void CharacterSelection::showPriceLabelOnly(int number) {
  for (std::size_t i = 0; i < kPriceLabels.size(); ++i) {
    (this->*kPriceLabels[i])->setActive(static_cast<int>(i) + 1 == number);
  }
}

// Sets the lock and both buttons every time, as showForSale does, because the vehicle shown before
// may have left them the other way.
void CharacterSelection::showOwned() {
  priceLabel1Text->text = kOwnedText;
  unlockBtn->setActive(false);
  lockImg->setActive(false);
  selectBtn->setActive(true);
}

void CharacterSelection::showForSale(const ShopVehicle& vehicle) {
  lockImg->setActive(true);
  selectBtn->setActive(false);
  unlockBtn->setActive(true);
  priceLabel1Text->text = priceText(vehicle);
}

void CharacterSelection::UnlockCars() {
  const int number = GameConstants::get().activeCharacter;
  const ShopVehicle* vehicle = shopVehicle(number);
  // Nothing is charged for a number without an entry or a vehicle that isn't for sale.
  if (!vehicle || !vehicle->forSale()) return;
  PreferencesStore& preferences = engine().preferences();
  const float balance = preferences.getFloat(GameConstants::currency, 0.f);
  // A balance equal to the price is enough: 500 coins buy a vehicle at 500 and leave 0. The
  // negated test also turns away a NaN balance, which a plain less-than would let through.
  if (!(balance >= static_cast<float>(vehicle->price))) {
    if (number == kFirstVehicleForSale) priceLabel1Text->text = priceText(*vehicle);
    storeDialog->setActive(true);
    return;
  }
  if (number == kFirstVehicleForSale) {
    toggleCongrats(true);
  } else {
    CongratulationsPanel->setActive(true);
  }
  preferences.setFloat(GameConstants::currency, balance - static_cast<float>(vehicle->price));
  // Reads the balance back from the preferences, so it has to come after the new one is stored.
  showBalance();
  preferences.setInt(vehicle->ownershipKey, 1);
  priceLabel1Text->text = kOwnedText;
  // Saved once, after both the reduced balance and the ownership are set, so the two go out
  // together.
  preferences.save();
  lockImg->setActive(false);
  selectBtn->setActive(true);
  unlockBtn->setActive(false);
}

// Panel and showcase are opposites here: showing one hides the other.
void CharacterSelection::toggleCongrats(bool val) {
  engine().log().info(val ? "1" : "2");
  CongratulationsPanel->setActive(val);
  cars->setActive(!val);
}

void CharacterSelection::toGamePlay() {
  btnSound->play();
  // Read while the ads show: the gameplay scene and its parts are the longest read of the game.
  engine().scenes().readAhead(kGamePlayScene);
  loading->setActive(true);
  // The next step is named by a string, so renaming showAd means changing this text and its
  // registration too.
  callLater("showAd", kAdStepSeconds);
  KelvoAdHandler::showMREC();
}

void CharacterSelection::showAd() {
  // Scheduled before the ad is asked for, so the scene change doesn't wait for the ad's outcome.
  // Gameplay is thus requested two kAdStepSeconds waits after the button press.
  callLater("changeScene", kAdStepSeconds);
  KelvoAdHandler::showPlayButtonInterstitial();
}

void CharacterSelection::changeScene() {
  engine().scenes().load(kGamePlayScene);
  // Takes down what toGamePlay put up; it has stayed through both waits.
  KelvoAdHandler::hideMREC();
}

void CharacterSelection::toLevelSelection() {
  btnSound->play();
  engine().scenes().load(kLevelSelectionScene);
}

void CharacterSelection::toMainMenu() {
  btnSound->play();
  engine().scenes().load(kMainMenuScene);
}

void CharacterSelection::registerType(TypeRegistry& types) {
  auto type = types.add<CharacterSelection>("CharacterSelection");
  type.field("btnSound", &CharacterSelection::btnSound)
      .field("cars", &CharacterSelection::cars)
      .field("characters", &CharacterSelection::characters)
      .field("lockImg", &CharacterSelection::lockImg)
      .field("loading", &CharacterSelection::loading)
      .field("selectBtn", &CharacterSelection::selectBtn)
      .field("unlockBtn", &CharacterSelection::unlockBtn)
      .field("storeDialog", &CharacterSelection::storeDialog)
      .field("currentCharacter", &CharacterSelection::currentCharacter);
  // Names come from the index, priceLabel1 to priceLabel10, so reordering kPriceLabels would tie
  // the names in the scene data to other members.
  for (std::size_t i = 0; i < kPriceLabels.size(); ++i)
    type.field("priceLabel" + std::to_string(i + 1), kPriceLabels[i]);
  type.field("priceLabel1Text", &CharacterSelection::priceLabel1Text)
      .field("currencyCount", &CharacterSelection::currencyCount)
      .field("CongratulationsPanel", &CharacterSelection::CongratulationsPanel)
      .operation("nextCar", &CharacterSelection::nextCar)
      .operation("prevCar", &CharacterSelection::prevCar)
      .operation("UnlockCars", &CharacterSelection::UnlockCars)
      .operation("toggleCongrats", &CharacterSelection::toggleCongrats)
      .operation("toGamePlay", &CharacterSelection::toGamePlay)
      .operation("showAd", &CharacterSelection::showAd)
      .operation("changeScene", &CharacterSelection::changeScene)
      .operation("toLevelSelection", &CharacterSelection::toLevelSelection)
      .operation("toMainMenu", &CharacterSelection::toMainMenu);
}

}  // namespace curbside::game
