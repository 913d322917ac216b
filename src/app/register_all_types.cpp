#include "app/register_all_types.h"

#include "engine/core/type_registry.h"

namespace curbside::app {

void registerAllTypes(TypeRegistry& /*types*/) {}

}  // namespace curbside::app
