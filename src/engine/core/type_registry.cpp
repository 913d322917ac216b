/*
 * Holds the registered component types and finds them by name or C++ type, and their fields and
 * operations by name. Each TypeInfo links to its base, and lookups follow that chain upwards. The
 * require functions, of and call throw UnknownNameError on a miss, while find, field and operation
 * return nullptr.
 */
#include "engine/core/type_registry.h"

#include "engine/core/engine.h"
#include "engine/core/load_context.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside {

void detail::failMissingPart(const SceneObject& object, std::type_index part, LoadContext& where) {
  std::string partName = part.name();  // a type that the engine does not even know can be no part of the object
  try {
    partName = object.engine().types().of(part).name;
  } catch (const UnknownNameError&) {
  }
  where.fail("'" + object.path() + "' has no " + partName);
}

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  // The most derived type is searched first, so a field it declares under the same name hides the
  // base's.
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const FieldInfo& info : type->fields) {
      if (info.name == fieldName) return &info;
    }
  }
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view operationName) const {
  for (const TypeInfo* type = this; type; type = type->base) {
    for (const OperationInfo& info : type->operations) {
      if (info.name == operationName) return &info;
    }
  }
  return nullptr;
}

const OperationInfo& TypeInfo::requireOperation(std::string_view operationName) const {
  const OperationInfo* found = operation(operationName);
  if (!found) throw UnknownNameError("type " + name + " has no operation '" + std::string(operationName) + "'");
  return *found;
}

TypeRegistry::TypeRegistry() {
  // Component must come first: adding Behaviour looks up its base through of, which throws for an
  // unregistered type. Naming Component as its own base leaves its base link unset and ends the
  // chain.
  add<Component, Component>("Component");
  add<Behaviour, Component>("Behaviour").property<bool>("enabled", &Behaviour::enabled, &Behaviour::setEnabled);
  // The two bases are lookups only; data never creates a bare component or behaviour.
  for (auto& type : types_) type->create = nullptr;
}

TypeInfo& TypeRegistry::insert(std::unique_ptr<TypeInfo> info) {
  if (byName_.count(info->name)) throw std::logic_error("type registered twice: " + info->name);
  // Moving the unique_ptr into types_ leaves the TypeInfo where it is, so this reference and the
  // pointers in both maps stay valid.
  TypeInfo& inserted = *info;
  byName_.emplace(inserted.name, &inserted);
  byType_.emplace(inserted.cppType, &inserted);
  types_.push_back(std::move(info));
  return inserted;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::require(std::string_view name) const {
  const TypeInfo* found = find(name);
  if (!found) throw UnknownNameError("unknown component type '" + std::string(name) + "'");
  return *found;
}

const TypeInfo& TypeRegistry::of(std::type_index type) const {
  auto it = byType_.find(type);
  if (it == byType_.end()) throw UnknownNameError(std::string("component type not registered: ") + type.name());
  return *it->second;
}

void TypeRegistry::call(Component& component, std::string_view operation, const Argument& argument) const {
  const OperationInfo& info = component.type().requireOperation(operation);
  // Kinds must match exactly, with no conversion: an Int argument for an operation that takes a
  // Float is refused here, before the registered wrapper unpacks it with std::get.
  if (info.argument != kindOf(argument)) {
    throw UnknownNameError("operation " + component.type().name + "." + info.name + " takes " + nameOf(info.argument) +
                           ", not " + nameOf(kindOf(argument)));
  }
  info.call(component, argument);
}

}  // namespace curbside
