#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/behaviour.h"
#include "engine/core/fwd.h"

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
  // Set-up contracts of TypeBuilder::check: for a component that data creates, each runs once the load's references
  // are resolved, with the component's own JSON path.
  std::vector<std::function<void(const Component&, LoadContext&)>> loadChecks;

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
    using TriggerMoment = void (Behaviour::*)(Collider&);
    if (!std::is_same_v<decltype(&T::onTriggerEnter), TriggerMoment> ||
        !std::is_same_v<decltype(&T::onTriggerStay), TriggerMoment> ||
        !std::is_same_v<decltype(&T::onTriggerExit), TriggerMoment>) {
      mask |= kPhaseTriggerReports;
    }
    if (!std::is_same_v<decltype(&T::onContactBegin), void (Behaviour::*)(const Contact&)>) {
      mask |= kPhaseContactReports;
    }
    if (!std::is_same_v<decltype(&T::onJointBreak), void (Behaviour::*)(float)>) mask |= kPhaseJointReports;
    return mask;
  }
}

}  // namespace detail

// Every component type the engine can create by name, with its fields and operations. The scene
// loader, buttons, delayed calls and scenarios use this and nothing else. One per engine.
class TypeRegistry {
 public:
  TypeRegistry();

  // Registers T under `name` and returns its builder (type_builder.h, which the files that register include).
  // Its base for lookups is `Base` (Behaviour for behaviours).
  template <class T, class Base = std::conditional_t<std::is_base_of_v<Behaviour, T>, Behaviour, Component>>
  TypeBuilder<T> add(std::string name);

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

  // Looked up by a name from data for every component a scene builds: hashed, and by string_view without a copy.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace curbside
