/*
 * Answers shop questions from a fixed table of ten vehicles, while ownership is read from the
 * preferences on each call.
 */
#include "game/frontend/shop_catalogue.h"

#include <array>

#include "engine/core/preferences_store.h"
#include "game/state/game_constants.h"

namespace curbside::game {

namespace {

using Keys = GameConstants;

// Position is identity: vehicle n is row n - 1, so reordering rows would renumber vehicles. The
// first row's price of 0 makes isOwned return true without reading a key.
constexpr std::array<ShopVehicle, 10> kVehicles{{
    {"", 0, ""},
    {Keys::car2, 2000, ""},
    {Keys::car3, 5500, ""},
    {Keys::car4, 9000, "next 3"},
    {Keys::car5, 12500, "next 2"},
    {Keys::car6, 20000, "next 2"},
    {Keys::car7, 25000, "next 2"},
    {Keys::car8, 30000, "next 2"},
    {Keys::car9, 40000, "next 2"},
    {Keys::car10, 50000, "next 2"},
}};

}  // namespace

const ShopVehicle* shopVehicle(int number) {
  // Tested before the cast, since number 0 would otherwise wrap to a huge unsigned index.
  if (number < 1 || number > static_cast<int>(kVehicles.size())) return nullptr;
  return &kVehicles[static_cast<std::size_t>(number - 1)];
}

bool isOwned(const ShopVehicle& vehicle, const PreferencesStore& preferences) {
  return !vehicle.forSale() || preferences.getInt(vehicle.ownershipKey) == 1;
}

std::string priceText(const ShopVehicle& vehicle) { return "Price : " + std::to_string(vehicle.price); }

}  // namespace curbside::game
