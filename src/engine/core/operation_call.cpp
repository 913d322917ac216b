/*
 * Binds a component's operation, named in scene data, to a later call. Reading goes through
 * readBinding, which checks the shape of the data, stores the operation name and requests the
 * target; once that reference is resolved, the target is filled in and its operation is checked
 * against the argument. After that, invoke hands target, name and argument to the type registry,
 * and invokeFor wraps the same call in runContained. The resolving step writes through references
 * into the value being read, so that value must stay at its address until then.
 */
#include "engine/core/operation_call.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "engine/core/contained_call.h"
#include "engine/core/engine.h"
#include "engine/core/field_codec.h"
#include "engine/core/load_context.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"

namespace curbside {

namespace {

using Check = std::function<void(const Component&, const OperationInfo&, LoadContext&)>;

// Goes through the components in the object's own order, so when two of them have the operation
// the earlier one wins. Null when none has it.
Component* firstWithOperation(const SceneObject& object, const std::string& operation) {
  for (const auto& component : object.components()) {
    if (component->type().operation(operation)) return component.get();
  }
  return nullptr;
}

Component& requireTarget(const Ref<Component>& target, const std::string& operation) {
  Component* component = target.get();
  if (!component) throw std::logic_error("the target of the bound operation '" + operation + "' is empty or destroyed");
  return *component;
}

std::string qualifiedName(const Component& component, const OperationInfo& info) {
  return component.type().name + "." + info.name;
}

// Reads the target and the operation name of a binding whose keys may be `allowed`, and asks for the target to
// be resolved; `check` then sees the operation the target has.
void readBinding(const nlohmann::json& data, std::initializer_list<std::string_view> allowed, Ref<Component>& target,
                 std::string& operation, LoadContext& context, Check check) {
  detail::expect(data.is_object(), data, "a binding {\"target\": {\"ref\": \"id\"}, \"operation\": \"name\"}", context);
  for (const auto& [key, item] : data.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      context.fail("a binding has no key '" + key + "'");
    }
  }
  if (!data.contains("target") || data["target"].is_null()) context.fail("a binding needs a \"target\" reference");
  if (!data.contains("operation")) context.fail("a binding needs an \"operation\"");
  {
    auto step = context.at("operation");
    FieldCodec<std::string>::read(operation, data["operation"], context);
  }
  std::string id;
  {
    auto step = context.at("target");
    id = detail::refId(data["target"], context);
  }
  // A value read over an earlier one would otherwise keep its old target until the new reference
  // is resolved.
  target = nullptr;
  // Takes `check` over by move, because the callback runs after this function has returned.
  context.requestReference(std::move(id), [&target, &operation, check = std::move(check)](
                                              SceneObject* object, Component* component, LoadContext& where) {
    // An id that names a component gets no search: that component must have the operation itself,
    // even if a sibling has it.
    if (component && !component->type().operation(operation)) {
      where.fail("type " + component->type().name + " has no operation '" + operation + "'");
    }
    Component* found = component ? component : firstWithOperation(*object, operation);
    // The dereferences below rely on `fail` not returning.
    if (!found) where.fail("object '" + object->name() + "' has no operation '" + operation + "' on any component");
    target = found;
    check(*found, *found->type().operation(operation), where);
  });
}

// "onClick -> ModeSelection.SelectMode": what a failure line names as the call.
std::string bindingLabel(std::string_view event, const Ref<Component>& target, const std::string& operation) {
  // Without a target the type name is left out: "onClick -> SelectMode".
  const Component* component = target.get();
  return std::string(event) + " -> " + (component ? component->type().name + "." : std::string()) + operation;
}

nlohmann::json writeBinding(const Ref<Component>& target, const std::string& operation) {
  return {{"target", FieldCodec<Ref<Component>>::write(target)}, {"operation", operation}};
}

}  // namespace

void OperationCall::invoke(const TypeRegistry& types) const {
  types.call(requireTarget(target, operation), operation, argument);
}

void ValueCall::invoke(const TypeRegistry& types, float value) const {
  types.call(requireTarget(target, operation), operation, Argument{value});
}

void OperationCall::invokeFor(Component& caller, std::string_view event) const {
  // The label is made before the contained call, so it has to cope with an empty target; the
  // exception for that target is thrown inside the lambda, where it is contained.
  runContained(caller, bindingLabel(event, target, operation), AfterFailure::KeepGoing,
               [&] { invoke(caller.engine().types()); });
}

void ValueCall::invokeFor(Component& caller, std::string_view event, float value) const {
  runContained(caller, bindingLabel(event, target, operation), AfterFailure::KeepGoing,
               [&] { invoke(caller.engine().types(), value); });
}

void FieldCodec<OperationCall>::read(OperationCall& value, const nlohmann::json& data, LoadContext& context) {
  readBinding(data, {"target", "operation", "argument"}, value.target, value.operation, context,
              [&argument = value.argument](const Component& target, const OperationInfo& info, LoadContext& where) {
                // Done before the kinds are compared: a bound 3 becomes 3.f for an operation that
                // takes a float. Nothing converts the other way, so a float bound to an int
                // operation fails.
                if (info.argument == ArgumentKind::Float && kindOf(argument) == ArgumentKind::Int) {
                  argument = static_cast<float>(std::get<int>(argument));
                }
                if (info.argument != kindOf(argument)) {
                  where.fail("operation " + qualifiedName(target, info) + " takes " + nameOf(info.argument) + ", not " +
                             nameOf(kindOf(argument)));
                }
              });
  // Comes after the request above because the check holds a reference to this argument and runs at
  // resolution, when it sees what is read here. Clearing it first makes a missing key mean no
  // argument, even if the value held one before.
  value.argument = std::monostate{};
  if (data.contains("argument")) {
    auto step = context.at("argument");
    FieldCodec<Argument>::read(value.argument, data["argument"], context);
  }
}

nlohmann::json FieldCodec<OperationCall>::write(const OperationCall& value) {
  nlohmann::json out = writeBinding(value.target, value.operation);
  // Left out when there is none; read turns the missing key back into the empty argument.
  if (kindOf(value.argument) != ArgumentKind::None) out["argument"] = FieldCodec<Argument>::write(value.argument);
  return out;
}

void FieldCodec<ValueCall>::read(ValueCall& value, const nlohmann::json& data, LoadContext& context) {
  readBinding(data, {"target", "operation"}, value.target, value.operation, context,
              [](const Component& target, const OperationInfo& info, LoadContext& where) {
                // invoke wraps its value as a float with no conversion, so an operation that takes
                // an int is refused as well.
                if (info.argument != ArgumentKind::Float) {
                  where.fail("operation " + qualifiedName(target, info) + " takes " + nameOf(info.argument) +
                             ", but a value binding passes a float");
                }
              });
}

nlohmann::json FieldCodec<ValueCall>::write(const ValueCall& value) {
  return writeBinding(value.target, value.operation);
}

}  // namespace curbside
