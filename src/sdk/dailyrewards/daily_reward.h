#pragma once

#include <string>

namespace curbside::sdk {

// One day's prize of the reward calendar. Data: {"unit": "coins", "amount": 250, "picture": "coin_pile"}, every
// key optional. An amount below 1 is a prize that is not counted (a badge, a mystery box): the unit alone names it.
struct DailyReward {
  std::string unit;
  int amount = 0;
  std::string picture;  // an image of the game's assets, shown on the day's slot of the window

  bool operator==(const DailyReward&) const = default;

  static constexpr const char* kDataName = "reward";
  template <class Self, class Visit>
  static void visitFields(Self& self, Visit&& visit) {
    visit("unit", self.unit);
    visit("amount", self.amount);
    visit("picture", self.picture);
  }
};

}  // namespace curbside::sdk
