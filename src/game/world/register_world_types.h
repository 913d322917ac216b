#pragma once

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// Every component type of the level objects and world behaviours (objectives, traffic, props).
void registerWorldTypes(TypeRegistry& types);

}  // namespace curbside::game
