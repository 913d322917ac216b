#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

class GamePlayManager;

// The chase camera of the gameplay scene. Every physics step it stands exactly `distance` behind the followed
// vehicle on the horizontal plane, along a heading that eases toward the vehicle's yaw (the shorter way round) at
// `rotationDamping` per second, at a height that eases toward `height` above the vehicle at `heightDamping` per
// second, and looks at the vehicle's position. A damping times the step above 1 snaps instead of overshooting.
//
// The followed vehicle is the `player` of `gpm`, read again every step, so a vehicle swap is followed at once: the
// first step after a swap already stands behind the new vehicle while its wanted heading and height still come from
// the previous one, and both keep easing from where they were. While the followed vehicle is empty the camera waits
// for `gpm` to name one (the level loader names it at its own first activation, which may come after this
// camera's). Without `gpm` the camera follows `target` as the scene data sets it.
class SmoothFollowCamera : public Behaviour {
 public:
  Ref<GamePlayManager> gpm;
  Ref<SceneObject> target;
  float distance = 10.f;        // m behind the target, horizontally
  float height = 5.f;           // m above the target's position
  float heightDamping = 2.f;    // per second
  float rotationDamping = 3.f;  // per second

  void onStart() override;
  void onPhysicsStep() override;

  static void registerType(TypeRegistry& types);

 private:
  void followPlayer();
};

}  // namespace curbside::game
