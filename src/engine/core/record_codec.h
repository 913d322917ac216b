#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/field_codec.h"
#include "engine/core/field_use.h"

namespace curbside {

namespace detail {
template <class M>
constexpr bool isOptional = false;
template <class M>
constexpr bool isOptional<std::optional<M>> = true;
}  // namespace detail

// Scene data for a plain struct that lists its fields once, in
//   static constexpr const char* kDataName = "material";  // how messages name one record
//   template <class Self, class Visit> static void visitFields(Self& self, Visit&& visit);
// which calls visit("name", self.member) for each field, or visit("name", self.member, FieldUse::Required).
// Data is an object of some of those keys; any other key is refused through the context, naming the file and path.
// An empty std::optional member is left out of what is written.
template <class Record>
struct RecordCodec {
  static void read(Record& value, const nlohmann::json& data, LoadContext& context) {
    detail::expect(data.is_object(), data, (std::string("a ") + Record::kDataName + " object").c_str(), context);
    Record::visitFields(value, [&](std::string_view name, auto& member, FieldUse use = FieldUse::Optional) {
      if (use != FieldUse::Required) return;
      const auto entry = data.find(name);
      if (entry == data.end() || entry->is_null()) {
        context.fail(std::string("a ") + Record::kDataName + " needs \"" + std::string(name) + "\"");
      }
      (void)member;
    });
    for (const auto& item : data.items()) {
      // Named copies rather than structured bindings: those cannot be captured by a lambda before C++20's fix
      // reached every compiler the game builds with.
      const std::string& key = item.key();
      const nlohmann::json& entry = item.value();
      auto step = context.at(key);
      bool known = false;
      Record::visitFields(value, [&](std::string_view name, auto& member, FieldUse use = FieldUse::Optional) {
        if (name != key || use == FieldUse::Output) return;
        readMember(member, entry, context);
        known = true;
      });
      if (!known) context.fail(std::string("a ") + Record::kDataName + " has no key '" + key + "' that data may set");
    }
  }

  static nlohmann::json write(const Record& value) {
    nlohmann::json out = nlohmann::json::object();
    Record::visitFields(value, [&](std::string_view name, const auto& member, FieldUse = FieldUse::Optional) {
      using Member = std::remove_cvref_t<decltype(member)>;
      if constexpr (detail::isOptional<Member>) {
        if (member) out[std::string(name)] = FieldCodec<typename Member::value_type>::write(*member);
      } else {
        out[std::string(name)] = FieldCodec<Member>::write(member);
      }
    });
    return out;
  }

 private:
  template <class M>
  static void readMember(M& member, const nlohmann::json& entry, LoadContext& context) {
    if constexpr (detail::isOptional<M>) {
      typename M::value_type part{};
      FieldCodec<typename M::value_type>::read(part, entry, context);
      member = part;
    } else {
      FieldCodec<M>::read(member, entry, context);
    }
  }
};

// A struct that lists its fields is read and written by RecordCodec with no codec of its own.
template <class V>
concept ListsFields = requires(V& value) {
  V::kDataName;
  V::visitFields(value, [](std::string_view, auto&, FieldUse = FieldUse::Optional) {});
};

template <class V>
struct FieldCodec<V, std::enable_if_t<ListsFields<V>>> : RecordCodec<V> {};

}  // namespace curbside
