#pragma once

namespace curbside {

class TypeRegistry;

// Animator.
void registerAnimTypes(TypeRegistry& types);

}  // namespace curbside
