/*
 * Converts a promotion record between JSON and Links. Reading accepts only the four keys that data
 * may set, while writing adds the three downloaded fields, so a written record is not valid input
 * for read.
 */
#include "game/promotion/links.h"

namespace curbside {

void FieldCodec<game::Links>::read(game::Links& value, const nlohmann::json& data, LoadContext& context) {
  detail::expect(data.is_object(), data, "a promotion record object", context);
  // Only keys present in the data are assigned; a missing one keeps the value the caller passed
  // in, which is empty for a fresh record.
  for (const auto& [key, item] : data.items()) {
    auto step = context.at(key);
    if (key == "name")
      FieldCodec<std::string>::read(value.name, item, context);
    else if (key == "TextUrl")
      FieldCodec<std::string>::read(value.TextUrl, item, context);
    else if (key == "statusUrl")
      FieldCodec<std::string>::read(value.statusUrl, item, context);
    else if (key == "ImageUrl")
      FieldCodec<std::string>::read(value.ImageUrl, item, context);
    else
      context.fail("a promotion record has no key '" + key + "' that data may set");
  }
}

nlohmann::json FieldCodec<game::Links>::write(const game::Links& value) {
  return {{"name", value.name},          {"TextUrl", value.TextUrl}, {"statusUrl", value.statusUrl},
          {"ImageUrl", value.ImageUrl},  {"Link", value.Link},       {"shouldShow", value.shouldShow},
          {"CpTexture", value.CpTexture}};
}

}  // namespace curbside
