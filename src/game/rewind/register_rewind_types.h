#pragma once

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// The rewind's component types: TimeBody and TagChecker.
void registerRewindTypes(TypeRegistry& types);

}  // namespace curbside::game
