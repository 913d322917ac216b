/*
 * Converts a calendar reward from and to JSON: reading goes key by key and reports an unknown one
 * through the context, writing puts out all three keys, even those at their defaults.
 */
#include "sdk/dailyrewards/daily_reward.h"

namespace curbside {

void FieldCodec<sdk::DailyReward>::read(sdk::DailyReward& value, const nlohmann::json& data, LoadContext& context) {
  detail::expect(data.is_object(), data, "a reward object", context);
  // Only keys present in the data are assigned: {"amount": 5} leaves unit and picture as the
  // caller passed them in.
  for (const auto& [key, item] : data.items()) {
    auto step = context.at(key);
    if (key == "unit")
      FieldCodec<std::string>::read(value.unit, item, context);
    else if (key == "amount")
      FieldCodec<int>::read(value.amount, item, context);
    else if (key == "picture")
      FieldCodec<std::string>::read(value.picture, item, context);
    else
      context.fail("a reward has no key '" + key + "'");
  }
}

nlohmann::json FieldCodec<sdk::DailyReward>::write(const sdk::DailyReward& value) {
  return {{"unit", value.unit}, {"amount", value.amount}, {"picture", value.picture}};
}

}  // namespace curbside
