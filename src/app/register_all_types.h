#pragma once

namespace curbside {
class TypeRegistry;
}

namespace curbside::app {

// Every component type of every layer, so that scene data can name any of them.
void registerAllTypes(TypeRegistry& types);

}  // namespace curbside::app
