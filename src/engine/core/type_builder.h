#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/record_codec.h"
#include "engine/core/tracked.h"
#include "engine/core/type_registry.h"

// What a file that registers component types includes: the fluent builder with the field codecs behind it. Files
// that only look types up or call operations need type_registry.h alone, without the JSON library.
namespace curbside {

namespace detail {
template <class A>
constexpr ArgumentKind argumentKindOf() {
  using Plain = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<Plain, bool>)
    return ArgumentKind::Bool;
  else if constexpr (std::is_same_v<Plain, int>)
    return ArgumentKind::Int;
  else if constexpr (std::is_same_v<Plain, float>)
    return ArgumentKind::Float;
  else if constexpr (std::is_same_v<Plain, std::string>)
    return ArgumentKind::Text;
  else
    static_assert(sizeof(Plain) == 0, "operations take no argument or one bool, int, float or std::string");
}
}  // namespace detail

// The components that the object a reference field names must carry, when the field names one; a scene that breaks
// it is refused at load with the file, the field's JSON path and the object:
//   .field("mainCam", &GamePlayManager::mainCam, Needs<vehicle::VehicleCamera>{})
template <class... Parts>
struct Needs {};

namespace detail {
// Fails the load, naming `object` and the registered name of the type it lacks.
[[noreturn]] void failMissingPart(const SceneObject& object, std::type_index part, LoadContext& where);
}  // namespace detail

// Fails the load unless the object (when there is one) carries a component of each of Parts. For the checks of
// TypeBuilder::check, which run once every reference of the load is resolved.
template <class... Parts>
void requireParts(const SceneObject& object, LoadContext& where) {
  ((detail::firstComponent<Parts>(object) ? void() : detail::failMissingPart(object, typeid(Parts), where)), ...);
}
template <class... Parts>
void requireParts(const Ref<SceneObject>& target, LoadContext& where) {
  if (target) requireParts<Parts...>(*target, where);
}
template <class... Parts>
void requireParts(const std::vector<Ref<SceneObject>>& targets, LoadContext& where) {
  for (const Ref<SceneObject>& target : targets) requireParts<Parts...>(target, where);
}

// Fluent registration of one type: registry.add<Cone>("Cone").field("colour", &Cone::colour).operation(...).
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

  template <class V>
  TypeBuilder& field(std::string name, V T::*member) {
    info_->fields.push_back(FieldInfo{std::move(name),
                                      [member](Component& component, const nlohmann::json& data, LoadContext& context) {
                                        FieldCodec<V>::read(static_cast<T&>(component).*member, data, context);
                                      },
                                      [member](const Component& component) {
                                        return FieldCodec<V>::write(static_cast<const T&>(component).*member);
                                      }});
    return *this;
  }

  // A reference field with a set-up contract: the object it names must carry each of Parts.
  template <class V, class... Parts>
  TypeBuilder& field(std::string name, V T::*member, Needs<Parts...>) {
    field(std::move(name), member);
    FieldInfo& info = info_->fields.back();
    info.read = [read = std::move(info.read), member](Component& component, const nlohmann::json& data,
                                                      LoadContext& context) {
      read(component, data, context);
      const V& value = static_cast<const T&>(component).*member;
      context.afterResolve([&value](LoadContext& where) { requireParts<Parts...>(value, where); });
    };
    return *this;
  }

  // Components that the type's own object must carry beside it.
  template <class... Parts>
  TypeBuilder& needs() {
    return check([](const T& self, LoadContext& where) { requireParts<Parts...>(detail::objectOf(self), where); });
  }

  // A set-up contract that reaches through references (the gameplay manager's arrows must carry a MyLookAt), checked
  // for every instance that data creates once the load's references are resolved; it reports through where.fail().
  TypeBuilder& check(std::function<void(const T&, LoadContext&)> contract) {
    info_->loadChecks.push_back([contract = std::move(contract)](const Component& component, LoadContext& where) {
      contract(static_cast<const T&>(component), where);
    });
    return *this;
  }

  // A field set and read through accessors, for values whose change must have an effect.
  template <class V, class Getter, class Setter>
  TypeBuilder& property(std::string name, Getter get, Setter set) {
    info_->fields.push_back(FieldInfo{
        std::move(name),
        [set](Component& component, const nlohmann::json& data, LoadContext& context) {
          V value{};
          FieldCodec<V>::read(value, data, context);
          (static_cast<T&>(component).*set)(value);
        },
        [get](const Component& component) { return FieldCodec<V>::write((static_cast<const T&>(component).*get)()); }});
    return *this;
  }

  template <class C>
  requires std::is_base_of_v<C, T> TypeBuilder& operation(std::string name, void (C::*method)()) {
    info_->operations.push_back(
        OperationInfo{std::move(name), ArgumentKind::None,
                      [method](Component& component, const Argument&) { (static_cast<T&>(component).*method)(); }});
    return *this;
  }

  template <class C, class A>
  requires std::is_base_of_v<C, T> TypeBuilder& operation(std::string name, void (C::*method)(A)) {
    using Plain = std::remove_cvref_t<A>;
    info_->operations.push_back(OperationInfo{std::move(name), detail::argumentKindOf<A>(),
                                              [method](Component& component, const Argument& argument) {
                                                (static_cast<T&>(component).*method)(std::get<Plain>(argument));
                                              }});
    return *this;
  }

 private:
  TypeInfo* info_;
};

template <class T, class Base>
TypeBuilder<T> TypeRegistry::add(std::string name) {
  static_assert(std::is_base_of_v<Component, T>);
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->cppType = typeid(T);
  if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::unique_ptr<Component>(new T()); };
  info->phases = detail::phasesOf<T>();
  if constexpr (!std::is_same_v<T, Base>) info->base = &of<Base>();
  return TypeBuilder<T>(insert(std::move(info)));
}

}  // namespace curbside
