#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/field_codec.h"

namespace curbside::vehicle {

// Scene data for a plain struct that lists its fields once, in a static visitFields(self, visit) that calls
// visit("name", self.member) for each. Data is an object of some of those keys; any other key is refused.
template <class Record>
struct RecordCodec {
  static void read(Record& value, const nlohmann::json& data, LoadContext& context) {
    detail::expect(data.is_object(), data, "an object", context);
    for (const auto& item : data.items()) {
      // Named copies rather than structured bindings: those cannot be captured by a lambda before C++20's fix
      // reached every compiler the game builds with.
      const std::string& key = item.key();
      const nlohmann::json& entry = item.value();
      auto step = context.at(key);
      bool known = false;
      Record::visitFields(value, [&](std::string_view name, auto& member) {
        if (name != key) return;
        FieldCodec<std::remove_cvref_t<decltype(member)>>::read(member, entry, context);
        known = true;
      });
      if (!known) context.fail("unknown key '" + key + "'");
    }
  }
  static nlohmann::json write(const Record& value) {
    nlohmann::json out = nlohmann::json::object();
    Record::visitFields(value, [&](std::string_view name, const auto& member) {
      out[std::string(name)] = FieldCodec<std::remove_cvref_t<decltype(member)>>::write(member);
    });
    return out;
  }
};

}  // namespace curbside::vehicle
