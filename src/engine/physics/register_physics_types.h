#pragma once

namespace curbside {

class TypeRegistry;

// Registers every component type of the physics module.
void registerPhysicsTypes(TypeRegistry& types);

}  // namespace curbside
