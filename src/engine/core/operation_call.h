#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/argument.h"
#include "engine/core/fwd.h"
#include "engine/core/tracked.h"

namespace curbside {

class Component;
class TypeRegistry;

// A registered operation of one component, bound in scene data: what a button calls when it is clicked.
// Data: {"target": {"ref": "id"}, "operation": "name", "argument": value} with the argument left out for an
// operation that takes none. The id may name a component, or an object: then the target is the first of that
// object's components whose type has the operation, so data can say {"target": {"ref": "gpm"}, "operation":
// "nextLevel"} without an id on the component. Once the load's references are resolved the binding is checked:
// a target without the operation or an argument of the wrong kind fails the load, naming file and path. A whole
// number given to an operation that takes a float is taken as that float.
struct OperationCall {
  Ref<Component> target;
  std::string operation;
  Argument argument;

  // Calls the operation with the bound argument. A target that is empty (destroyed since the load, or never
  // set by code) throws std::logic_error naming the operation.
  void invoke(const TypeRegistry& types) const;
  // Calls it for `caller`'s `event` (a button's "onClick"): a failure is contained and named on the console, with
  // the caller, the event and the bound operation.
  void invokeFor(Component& caller, std::string_view event) const;
};

// A binding whose float argument is supplied by the caller: a slider passes its new value. Data:
// {"target": {"ref": "id"}, "operation": "name"}; the operation must take a float.
struct ValueCall {
  Ref<Component> target;
  std::string operation;

  void invoke(const TypeRegistry& types, float value) const;
  void invokeFor(Component& caller, std::string_view event, float value) const;
};

template <>
struct FieldCodec<OperationCall> {
  static void read(OperationCall& value, const nlohmann::json& data, LoadContext& context);
  static nlohmann::json write(const OperationCall& value);
};

template <>
struct FieldCodec<ValueCall> {
  static void read(ValueCall& value, const nlohmann::json& data, LoadContext& context);
  static nlohmann::json write(const ValueCall& value);
};

}  // namespace curbside
