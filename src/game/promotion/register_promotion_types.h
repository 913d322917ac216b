#pragma once

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// cpManager and LoadCp.
void registerPromotionTypes(TypeRegistry& types);

}  // namespace curbside::game
