/*
 * Passes the type registry on to the animator, which registers itself.
 */
#include "engine/anim/register_anim_types.h"

#include "engine/anim/animator.h"

namespace curbside {

void registerAnimTypes(TypeRegistry& types) { Animator::registerType(types); }

}  // namespace curbside
