#include "engine/physics/bullet/collider_state.h"

#include "engine/physics/rigid_body.h"

namespace curbside {

bool ColliderState::movable() const { return body && !body->isKinematic(); }

}  // namespace curbside
