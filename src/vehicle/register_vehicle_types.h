#pragma once

namespace curbside {
class TypeRegistry;
}

namespace curbside::vehicle {

// Registers every component type of the vehicle package. The physics types must be registered too.
void registerVehicleTypes(TypeRegistry& types);

}  // namespace curbside::vehicle
