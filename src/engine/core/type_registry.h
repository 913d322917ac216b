#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/behaviour.h"
#include "engine/core/record_codec.h"

namespace curbside {

// A name that data or code asked for and the registry does not know.
class UnknownNameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  std::function<nlohmann::json(const Component&)> write;
};

struct OperationInfo {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(Component&, const Argument&)> call;
};

// What the engine knows of one component type: its data name, how to create it, its fields and
// its public operations. Lookups also search the base type (Behaviour's own fields, for example).
struct TypeInfo {
  std::string name;
  std::type_index cppType = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::uint32_t phases = 0;
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view fieldName) const;
  const OperationInfo* operation(std::string_view operationName) const;
  // The operation, or UnknownNameError naming the type and the operation.
  const OperationInfo& requireOperation(std::string_view operationName) const;
};

namespace detail {
template <class T>
constexpr std::uint32_t phasesOf() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    std::uint32_t mask = 0;
    if (!std::is_same_v<decltype(&T::onFrame), void (Behaviour::*)()>) mask |= kPhaseFrame;
    if (!std::is_same_v<decltype(&T::onLateFrame), void (Behaviour::*)()>) mask |= kPhaseLateFrame;
    if (!std::is_same_v<decltype(&T::onPhysicsStep), void (Behaviour::*)()>) mask |= kPhasePhysicsStep;
    if (!std::is_same_v<decltype(&T::onIkPass), void (Behaviour::*)(int)>) mask |= kPhaseIkPass;
    return mask;
  }
}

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

class TypeRegistry;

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

// Every component type the engine can create by name, with its fields and operations. The scene
// loader, buttons, delayed calls and scenarios use this and nothing else. One per engine.
class TypeRegistry {
 public:
  TypeRegistry();

  // Registers T under `name`. Its base for lookups is `Base` (Behaviour for behaviours).
  template <class T, class Base = std::conditional_t<std::is_base_of_v<Behaviour, T>, Behaviour, Component>>
  TypeBuilder<T> add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->cppType = typeid(T);
    if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::unique_ptr<Component>(new T()); };
    info->phases = detail::phasesOf<T>();
    if constexpr (!std::is_same_v<T, Base>) info->base = &of<Base>();
    return TypeBuilder<T>(insert(std::move(info)));
  }

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo& require(std::string_view name) const;
  template <class T>
  const TypeInfo& of() const {
    return of(typeid(T));
  }
  const TypeInfo& of(std::type_index type) const;

  // Calls a registered operation by name on a component. Unknown names and arguments of the
  // wrong kind throw UnknownNameError with the type, operation and argument in the message.
  void call(Component& component, std::string_view operation, const Argument& argument = {}) const;

 private:
  TypeInfo& insert(std::unique_ptr<TypeInfo> info);

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::map<std::string, TypeInfo*, std::less<>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace curbside
