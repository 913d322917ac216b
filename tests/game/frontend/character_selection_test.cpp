/*
 * Drives the vehicle shop through its scene: browsing the ring of ten vehicles, buying the browsed
 * one and leaving for the level selection. Two numbers move together while browsing, the shop's
 * own position and the active character in the game state, and the display objects, price text and
 * buttons follow them. Ownership and balance live in the preferences, so a test that needs a
 * certain balance or an owned vehicle writes it before opening the scene. A purchase acts on the
 * vehicle being shown, which is why the tests browse first and buy second.
 */
#include "game/frontend/character_selection.h"

#include <gmock/gmock.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "game/frontend/frontend_fixture.h"
#include "game/frontend/menu_test_scenes.h"
#include "game/frontend/shop_catalogue.h"

namespace curbside::game::test {
namespace {

class CharacterSelectionTest : public FrontendFixture {
 protected:
  void open() {
    loadScene("VehicleSelection", characterSelectionScene());
    frames(1);
  }
  CharacterSelection& shop() { return component<CharacterSelection>("Shop"); }
  // Browses forward from vehicle 1 to `number`.
  void browseTo(int number) {
    // Takes number - 1 steps, so browseTo(7) calls nextCar six times. It is only right straight
    // after open(), which shows vehicle 1; from anywhere else it overshoots.
    for (int at = 1; at < number; ++at) shop().nextCar();
  }
  // The only active display object names the browsed vehicle.
  void expectDisplayed(int number) {
    for (int at = 1; at <= 10; ++at) {
      EXPECT_EQ(active("Cars/Vehicle" + std::to_string(at)), at == number) << "display object " << at;
    }
  }
  // The select button and the unlock and lock pair exclude each other: this check and
  // expectForSale() expect opposite states of the same three objects.
  void expectOwnedShown() {
    EXPECT_EQ(text("PriceText"), "Owned");
    EXPECT_TRUE(active("Select"));
    EXPECT_FALSE(active("Unlock"));
    EXPECT_FALSE(active("Lock"));
  }
  void expectForSale(const std::string& price) {
    EXPECT_EQ(text("PriceText"), price);
    EXPECT_FALSE(active("Select"));
    EXPECT_TRUE(active("Unlock"));
    EXPECT_TRUE(active("Lock"));
  }
};

TEST_F(CharacterSelectionTest, EntryAlwaysShowsVehicleOne) {
  // A vehicle left over from an earlier visit; opening the shop has to replace it with 1 instead
  // of showing vehicle 6.
  state().activeCharacter = 6;
  preferences().setFloat(GameConstants::currency, 2345.4f);
  open();
  EXPECT_EQ(state().activeCharacter, 1);
  EXPECT_EQ(shop().currentCharacter, 1);
  expectDisplayed(1);
  expectOwnedShown();
  EXPECT_EQ(text("Coins"), "2345");
}

TEST_F(CharacterSelectionTest, EntryTurnsTheMusicUpAndRunsTimeAndSound) {
  writeScene("Music", R"({"objects": [{"name": "Music", "tag": "Music",
                          "components": [{"type": "AudioSource", "clip": "music", "volume": 0.8}]}]})");
  engine().scenes().loadNow("Music");
  // The music must outlive the change to the shop scene that open() makes, because the shop looks
  // for it there. Its volume starts at 0.8, so the 1.0 expected below has to come from the shop.
  engine().scenes().keepAcrossLoads(object("Music"));
  engine().clock().setTimeScale(0.f);
  AudioSystem::of(engine()).setPaused(true);
  open();
  EXPECT_FLOAT_EQ(component<AudioSource>("Music").volume(), 1.f);
  EXPECT_EQ(engine().clock().timeScale(), 1.f);
  EXPECT_FALSE(AudioSystem::of(engine()).paused());
}

struct BrowseCase {
  int number;
  const char* price;
  const char* line;  // the console line of showing it, or empty
};

TEST_F(CharacterSelectionTest, BrowsingShowsEachVehicleWithItsPriceAndLine) {
  const BrowseCase cases[] = {
      {2, "Price : 2000", ""},        {3, "Price : 5500", ""},        {4, "Price : 9000", "next 3"},
      {5, "Price : 12500", "next 2"}, {6, "Price : 20000", "next 2"}, {7, "Price : 25000", "next 2"},
      {8, "Price : 30000", "next 2"}, {9, "Price : 40000", "next 2"}, {10, "Price : 50000", "next 2"}};
  open();
  for (const BrowseCase& vehicle : cases) {
    SCOPED_TRACE("vehicle " + std::to_string(vehicle.number));
    // Cleared before every step, so that a line logged for the previous vehicle cannot pass for
    // one logged by this step. Vehicles 2 and 3 must log nothing at all.
    engine().log().clearHistory();
    shop().nextCar();
    EXPECT_EQ(state().activeCharacter, vehicle.number);
    expectDisplayed(vehicle.number);
    expectForSale(vehicle.price);
    const bool anyLine = !engine().log().history().empty();
    EXPECT_EQ(anyLine, *vehicle.line != '\0');
    if (*vehicle.line) {
      EXPECT_EQ(engine().log().history().back().text, vehicle.line);
    }
  }
}

TEST_F(CharacterSelectionTest, RingWrapsAroundBothWays) {
  open();
  // One step back from vehicle 1 lands on 10, and one step forward from there lands on 1 again.
  shop().prevCar();
  EXPECT_EQ(shop().currentCharacter, 10);
  EXPECT_EQ(state().activeCharacter, 10);
  expectDisplayed(10);
  expectForSale("Price : 50000");
  shop().nextCar();
  EXPECT_EQ(shop().currentCharacter, 1);
  EXPECT_EQ(state().activeCharacter, 1);
  expectOwnedShown();
}

TEST_F(CharacterSelectionTest, BoughtVehicleShowsOwnedFromEitherSide) {
  preferences().setInt(GameConstants::car3, 1);
  open();
  browseTo(3);
  expectOwnedShown();
  shop().nextCar();
  expectForSale("Price : 9000");
  shop().prevCar();
  EXPECT_EQ(state().activeCharacter, 3);
  expectOwnedShown();
}

TEST_F(CharacterSelectionTest, PositionPastTheCatalogueShowsOwnedAndKeepsTheVehicle) {
  open();
  shop().nextCar();
  // The extra entry repeats the first display object. Stepping from position 10 now reaches 11
  // instead of wrapping to 1; no vehicle belongs to 11, so the active character stays at the 2 set
  // by the first step, while the display object of vehicle 1 is the one shown.
  shop().characters.push_back(shop().characters.front());  // an eleventh position
  shop().currentCharacter = 10;
  shop().nextCar();
  EXPECT_EQ(shop().currentCharacter, 11);
  EXPECT_EQ(state().activeCharacter, 2);
  EXPECT_GT(linesLogged("next def"), 0);
  expectDisplayed(1);
  expectOwnedShown();
}

// One attempt to buy: the vehicle, the balance before and after, whether the purchase goes
// through, and the coin label expected afterwards.
struct PurchaseCase {
  int number;
  float balance;
  bool bought;
  float balanceAfter;
  const char* coinsShown;
};

class PurchaseTest : public CharacterSelectionTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseTest, BuysOnlyWhenTheBalanceCoversThePrice) {
  const PurchaseCase& purchase = GetParam();
  // Rebuilds the preference key from the number, for example "car9" for vehicle 9.
  const std::string key = "car" + std::to_string(purchase.number);
  preferences().setFloat(GameConstants::currency, purchase.balance);
  open();
  browseTo(purchase.number);
  shop().UnlockCars();

  EXPECT_FLOAT_EQ(preferences().getFloat(GameConstants::currency), purchase.balanceAfter);
  EXPECT_EQ(text("Coins"), purchase.coinsShown);
  EXPECT_EQ(active("StoreDialog"), !purchase.bought);
  EXPECT_EQ(active("Congratulations"), purchase.bought);
  if (purchase.bought) {
    EXPECT_EQ(preferences().getInt(key), 1);
    expectOwnedShown();
    // The restart makes a new engine, so the values read after it come from what the purchase had
    // stored and not from memory.
    restartGame();
    EXPECT_EQ(preferences().getInt(key), 1) << "saved at once";
    EXPECT_FLOAT_EQ(preferences().getFloat(GameConstants::currency), purchase.balanceAfter);
  } else {
    // A refused purchase must not leave even a zero entry behind.
    EXPECT_FALSE(preferences().hasKey(key));
    expectForSale(priceText(*shopVehicle(purchase.number)));
  }
}

// A balance equal to the price is enough: 2000 buys vehicle 2 and leaves 0, while 1999 does not.
// The last case has 12499.6 coins against a price of 12500: the label rounds to "12500", yet the
// purchase is refused, so the comparison has to use the unrounded balance.
INSTANTIATE_TEST_SUITE_P(Balances, PurchaseTest,
                         ::testing::Values(PurchaseCase{2, 1999.f, false, 1999.f, "1999"},
                                           PurchaseCase{2, 2000.f, true, 0.f, "0"},
                                           PurchaseCase{9, 45000.f, true, 5000.f, "5000"},
                                           PurchaseCase{5, 12499.6f, false, 12499.6f, "12500"}));

TEST_F(CharacterSelectionTest, OnlyTheFirstVehicleForSaleHidesTheShowcaseOnPurchase) {
  // Covers both purchases: 10000 - 2000 leaves 8000, which still pays the 5500 for vehicle 3.
  preferences().setFloat(GameConstants::currency, 10000.f);
  open();
  browseTo(2);
  shop().UnlockCars();
  EXPECT_TRUE(active("Congratulations"));
  EXPECT_FALSE(active("Cars"));
  EXPECT_GT(linesLogged("1"), 0);
  // Closing the congratulations has to bring the showcase back, or the next vehicle would be
  // browsed with the display objects hidden.
  shop().toggleCongrats(false);
  EXPECT_FALSE(active("Congratulations"));
  EXPECT_TRUE(active("Cars"));
  EXPECT_GT(linesLogged("2"), 0);

  shop().nextCar();
  shop().UnlockCars();
  EXPECT_TRUE(active("Congratulations"));
  EXPECT_TRUE(active("Cars"));
}

TEST_F(CharacterSelectionTest, VehicleOneIsNotForSale) {
  // More than the dearest vehicle costs, so a purchase that does not happen cannot be put down to
  // a short balance; the store dialog must stay closed too.
  preferences().setFloat(GameConstants::currency, 100000.f);
  open();
  shop().UnlockCars();
  EXPECT_FLOAT_EQ(preferences().getFloat(GameConstants::currency), 100000.f);
  EXPECT_FALSE(active("Congratulations"));
  EXPECT_FALSE(active("StoreDialog"));
}

TEST_F(CharacterSelectionTest, BackButtonKeepsTheBrowsedVehicleOwnedOrNot) {
  writeScene("LevelSelection", R"({"objects": []})");
  open();
  browseTo(7);
  shop().toLevelSelection();
  frames(1);
  EXPECT_EQ(scene().name(), "LevelSelection");
  EXPECT_EQ(state().activeCharacter, 7);
}

}  // namespace
}  // namespace curbside::game::test
