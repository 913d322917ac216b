#pragma once

namespace curbside {
class SceneObject;
}

namespace curbside::game {

// Stops physics from turning `object` through the rigid body it carries, if any: the cameras set their rotation
// themselves. A body reads its freeze flags when it enters the physics world, so a body already in it is taken out
// and put back, which also clears its velocities.
void freezeRotation(SceneObject& object);

}  // namespace curbside::game
