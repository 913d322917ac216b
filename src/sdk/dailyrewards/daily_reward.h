#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/field_codec.h"

namespace curbside::sdk {

// One day's prize of the reward calendar. Data: {"unit": "coins", "amount": 250, "picture": "coin_pile"}, every
// key optional. An amount below 1 is a prize that is not counted (a badge, a mystery box): the unit alone names it.
struct DailyReward {
  std::string unit;
  int amount = 0;
  std::string picture;  // an image of the game's assets, shown on the day's slot of the window

  bool operator==(const DailyReward&) const = default;
};

}  // namespace curbside::sdk

namespace curbside {

template <>
struct FieldCodec<sdk::DailyReward> {
  static void read(sdk::DailyReward& value, const nlohmann::json& data, LoadContext& context);
  static nlohmann::json write(const sdk::DailyReward& value);
};

}  // namespace curbside
