#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class AudioSource;
class SceneObject;
class Text;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

struct ShopVehicle;

// The controller of the vehicle selection and shop: a ring of vehicles browsed with next and previous, each
// owned or priced (see shop_catalogue.h), bought with the coin balance, and chosen with the select button.
//
// The browsed vehicle is GameConstants::activeCharacter at once, owned or not. `currentCharacter` is the 1-based
// position in the ring (0 before the first activation, which browses forward once and so always shows vehicle 1);
// the ring has as many positions as `characters` has entries. A position past the catalogue shows as owned on
// `priceLabel1` and leaves activeCharacter as it was.
//
// Select leads to "GamePlay" in 3 s framed by ads: the loading overlay and the medium-rectangle ad at the tap, an
// interstitial at 1.5 s, the scene change and the ad hidden at 3 s.
class CharacterSelection : public Behaviour {
 public:
  Ref<AudioSource> btnSound;
  Ref<SceneObject> cars;
  std::vector<Ref<SceneObject>> characters;
  Ref<SceneObject> lockImg;
  Ref<SceneObject> loading;
  Ref<SceneObject> selectBtn;
  Ref<SceneObject> unlockBtn;
  Ref<SceneObject> storeDialog;
  std::int32_t currentCharacter = 0;
  Ref<SceneObject> priceLabel1;
  Ref<SceneObject> priceLabel2;
  Ref<SceneObject> priceLabel3;
  Ref<SceneObject> priceLabel4;
  Ref<SceneObject> priceLabel5;
  Ref<SceneObject> priceLabel6;
  Ref<SceneObject> priceLabel7;
  Ref<SceneObject> priceLabel8;
  Ref<SceneObject> priceLabel9;
  Ref<SceneObject> priceLabel10;
  Ref<Text> priceLabel1Text;
  Ref<Text> currencyCount;
  Ref<SceneObject> CongratulationsPanel;

  static constexpr float kMusicVolume = 1.f;

  void onStart() override;

  void nextCar();
  void prevCar();
  void UnlockCars();
  void toggleCongrats(bool val);
  void toGamePlay();
  void showAd();
  void changeScene();
  void toLevelSelection();
  void toMainMenu();

  static void registerType(TypeRegistry& types);

 private:
  int ringSize() const { return static_cast<int>(characters.size()); }
  void showVehicle(int number);
  void showPriceLabelOnly(int number);
  void showOwned();
  void showForSale(const ShopVehicle& vehicle);
  void showBalance();
};

}  // namespace curbside::game
