/*
 * Holds the parts of the field codecs that need no template or need the full SceneObject: shape
 * checks with their messages, references, and the Argument variant. A reference is read in two
 * stages: its id is checked at once, and the field is filled by a callback handed to the load
 * context.
 */
#include "engine/core/field_codec.h"

#include "engine/core/scene_object.h"

namespace curbside {

namespace detail {

const char* jsonTypeName(const nlohmann::json& data) {
  // Tested before is_number, which is also true for fractional numbers.
  if (data.is_number_float()) return "a fractional number";
  if (data.is_number()) return "an integer";
  if (data.is_string()) return "a text";
  if (data.is_boolean()) return "a bool";
  if (data.is_array()) return "an array";
  if (data.is_object()) return "an object";
  return "null";
}

// Callers read the value straight after this, so they count on fail not returning.
void expect(bool holds, const nlohmann::json& data, const char* wanted, LoadContext& context) {
  if (!holds) context.fail(std::string("expected ") + wanted + ", found " + jsonTypeName(data));
}

std::string refId(const nlohmann::json& data, LoadContext& context) {
  // The order matters: the key is looked up only once data is known to be an object that contains
  // it.
  const bool shaped = data.is_object() && data.size() == 1 && data.contains("ref") && data["ref"].is_string();
  expect(shaped, data, "a reference {\"ref\": \"id\"} or null", context);
  return data["ref"].get<std::string>();
}

nlohmann::json refPath(const SceneObject* object) { return object ? nlohmann::json(object->path()) : nullptr; }

SceneObject& objectOf(const Component& component) { return component.object(); }

const std::vector<std::unique_ptr<Component>>& componentsOf(const SceneObject& object) { return object.components(); }

}  // namespace detail

void FieldCodec<Ref<SceneObject>>::read(Ref<SceneObject>& value, const nlohmann::json& data, LoadContext& context) {
  value = nullptr;
  if (data.is_null()) return;
  // The callback keeps a reference to the field itself, so the field must not move before the id
  // is resolved.
  context.requestReference(detail::refId(data, context),
                           [&value](SceneObject* object, Component* component, LoadContext&) {
                             // An id may name an object or a component; a component stands for the
                             // object it is attached to.
                             value = object ? object : &component->object();
                           });
}

// The JSON type picks the alternative: 3 is held as an int and 3.0 as a float. Numbers go through
// their own codecs for the range check, so 3000000000 is refused where int has 32 bits.
void FieldCodec<Argument>::read(Argument& value, const nlohmann::json& data, LoadContext& context) {
  if (data.is_null())
    value = std::monostate{};
  else if (data.is_boolean())
    value = data.get<bool>();
  else if (data.is_number_integer())
    FieldCodec<int>::read(value.emplace<int>(), data, context);
  else if (data.is_number_float())
    FieldCodec<float>::read(value.emplace<float>(), data, context);
  else if (data.is_string())
    value = data.get<std::string>();
  else
    detail::expect(false, data, "null, a bool, a number or a text", context);
}

nlohmann::json FieldCodec<Argument>::write(const Argument& value) {
  return std::visit(
      [](const auto& held) -> nlohmann::json {
        // monostate has no JSON form of its own, so it is written as null, which read turns back
        // into monostate.
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
          return nullptr;
        else
          return held;
      },
      value);
}

}  // namespace curbside
