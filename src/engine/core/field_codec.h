#pragma once

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/fwd.h"
#include "engine/core/load_context.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace curbside {

class SceneObject;
class Component;

// How one kind of field value is read from scene data and written back (for printing and checks).
// Specialise it for a new value type next to that type. Readers are strict: a value of the wrong
// JSON type is refused through the context, which names the file and JSON path.
template <class V, class Enable>
struct FieldCodec;

namespace detail {
const char* jsonTypeName(const nlohmann::json& data);
void expect(bool holds, const nlohmann::json& data, const char* wanted, LoadContext& context);
std::string refId(const nlohmann::json& data, LoadContext& context);
nlohmann::json refPath(const SceneObject* object);
SceneObject& objectOf(const Component& component);
const std::vector<std::unique_ptr<Component>>& componentsOf(const SceneObject& object);

// Whether a JSON integer has a value of V: data outside it is refused, never wrapped round.
template <class V>
bool integerFits(const nlohmann::json& data) {
  return data.is_number_unsigned() ? std::in_range<V>(data.get<std::uint64_t>())
                                   : std::in_range<V>(data.get<std::int64_t>());
}

// Whether a JSON number is finite as a V: a float field is never given infinity by a large number.
template <class V>
bool numberFits(const nlohmann::json& data) {
  return std::abs(data.get<double>()) <= static_cast<double>(std::numeric_limits<V>::max());
}

template <class T>
T* firstComponent(const SceneObject& object) {
  for (const auto& component : componentsOf(object)) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void read(bool& value, const nlohmann::json& data, LoadContext& context) {
    detail::expect(data.is_boolean(), data, "a bool", context);
    value = data.get<bool>();
  }
  static nlohmann::json write(bool value) { return value; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
  static void read(V& value, const nlohmann::json& data, LoadContext& context) {
    detail::expect(data.is_number_integer(), data, "an integer", context);
    if (!detail::integerFits<V>(data)) context.fail("the integer " + data.dump() + " is out of range");
    value = data.get<V>();
  }
  static nlohmann::json write(V value) { return value; }
};

// Enumerations are stored as their integer values, which is how the game's data names them.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
  static void read(V& value, const nlohmann::json& data, LoadContext& context) {
    detail::expect(data.is_number_integer(), data, "an integer", context);
    if (!detail::integerFits<std::underlying_type_t<V>>(data)) {
      context.fail("the integer " + data.dump() + " is out of range");
    }
    value = static_cast<V>(data.get<std::underlying_type_t<V>>());
  }
  static nlohmann::json write(V value) { return static_cast<std::underlying_type_t<V>>(value); }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
  static void read(V& value, const nlohmann::json& data, LoadContext& context) {
    detail::expect(data.is_number(), data, "a number", context);
    if (!detail::numberFits<V>(data)) context.fail("the number " + data.dump() + " is out of range");
    value = data.get<V>();
  }
  static nlohmann::json write(V value) { return value; }
};

template <>
struct FieldCodec<std::string> {
  static void read(std::string& value, const nlohmann::json& data, LoadContext& context) {
    detail::expect(data.is_string(), data, "a text", context);
    value = data.get<std::string>();
  }
  static nlohmann::json write(const std::string& value) { return value; }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using Vec = glm::vec<N, float, glm::defaultp>;
  static void read(Vec& value, const nlohmann::json& data, LoadContext& context) {
    const bool shaped = data.is_array() && data.size() == static_cast<std::size_t>(N);
    detail::expect(shaped, data,
                   N == 2   ? "an array of 2 numbers"
                   : N == 3 ? "an array of 3 numbers"
                            : "an array of 4 numbers",
                   context);
    for (int i = 0; i < N; ++i) {
      const nlohmann::json& element = data[i];
      if (!element.is_number() || !detail::numberFits<float>(element)) {
        auto step = context.at(static_cast<std::size_t>(i));  // only a refusal needs the element's place
        detail::expect(element.is_number(), element, "a number", context);
        context.fail("the number " + element.dump() + " is out of range");
      }
      value[i] = element.get<float>();
    }
  }
  static nlohmann::json write(const Vec& value) {
    nlohmann::json out = nlohmann::json::array();
    for (int i = 0; i < N; ++i) out.push_back(value[i]);
    return out;
  }
};

// Rotations are written as Euler degrees (pitch, yaw, roll).
template <>
struct FieldCodec<glm::quat> {
  static void read(glm::quat& value, const nlohmann::json& data, LoadContext& context) {
    glm::vec3 degrees;
    FieldCodec<glm::vec3>::read(degrees, data, context);
    value = fromEuler(degrees);
  }
  static nlohmann::json write(const glm::quat& value) { return FieldCodec<glm::vec3>::write(toEuler(value)); }
};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void read(std::vector<V>& value, const nlohmann::json& data, LoadContext& context) {
    detail::expect(data.is_array(), data, "an array", context);
    // Sized first: references resolved later point into these elements.
    value.assign(data.size(), V{});
    for (std::size_t i = 0; i < data.size(); ++i) {
      auto step = context.at(i);
      FieldCodec<V>::read(value[i], data[i], context);
    }
  }
  static nlohmann::json write(const std::vector<V>& value) {
    nlohmann::json out = nlohmann::json::array();
    for (const V& element : value) out.push_back(FieldCodec<V>::write(element));
    return out;
  }
};

// A reference to a scene object: {"ref": "id"}, or null for none.
template <>
struct FieldCodec<Ref<SceneObject>> {
  static void read(Ref<SceneObject>& value, const nlohmann::json& data, LoadContext& context);
  static nlohmann::json write(const Ref<SceneObject>& value) { return detail::refPath(value.get()); }
};

// A reference to a component: {"ref": "id"} where the id names the component itself or an
// object, which then must carry a component of the wanted type.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void read(Ref<T>& value, const nlohmann::json& data, LoadContext& context) {
    value = nullptr;
    if (data.is_null()) return;
    context.requestReference(detail::refId(data, context),
                             [&value](SceneObject* object, Component* component, LoadContext& where) {
                               T* target = component ? dynamic_cast<T*>(component) : detail::firstComponent<T>(*object);
                               if (!target) where.fail("the referenced id has no component of the wanted type");
                               value = target;
                             });
  }
  static nlohmann::json write(const Ref<T>& value) {
    return value ? detail::refPath(&detail::objectOf(*value)) : nlohmann::json(nullptr);
  }
};

template <>
struct FieldCodec<Argument> {
  static void read(Argument& value, const nlohmann::json& data, LoadContext& context);
  static nlohmann::json write(const Argument& value);
};

}  // namespace curbside
