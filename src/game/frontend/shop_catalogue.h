#pragma once

#include <string>
#include <string_view>

namespace curbside {
class PreferencesStore;
}

namespace curbside::game {

// One vehicle of the shop. Vehicles are numbered 1 to 10 as activeCharacter counts them. Prices are whole coins;
// the affordability test and the deduction use the same number.
struct ShopVehicle {
  std::string_view ownershipKey;  // the preferences key that holds 1 once bought; empty for vehicle 1
  int price;                      // 0 for vehicle 1, which is owned from the start and never sold
  std::string_view browseLine;    // the console line written when the vehicle is shown; may be empty

  bool forSale() const { return price > 0; }
};

// The vehicle with that number, or nullptr outside 1 to 10.
const ShopVehicle* shopVehicle(int number);

// Vehicle 1 always; any other once its key holds 1.
bool isOwned(const ShopVehicle& vehicle, const PreferencesStore& preferences);

// "Price : 2000".
std::string priceText(const ShopVehicle& vehicle);

}  // namespace curbside::game
