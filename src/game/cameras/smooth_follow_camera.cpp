/*
 * Moves a chase camera once per physics step. The goals come from the target held so far, then the
 * target is refreshed, and the camera eases from its own current pose, so its transform is the
 * only memory of the easing.
 */
#include "game/cameras/smooth_follow_camera.h"

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "game/gameplay/game_play_manager.h"

namespace curbside::game {

void SmoothFollowCamera::onStart() { followPlayer(); }

void SmoothFollowCamera::onPhysicsStep() {
  if (!target) followPlayer();
  if (!target) return;
  const float wantedHeading = target->transform().euler().y;
  const float wantedHeight = target->transform().position().y + height;
  followPlayer();
  // Tested again because the refresh may have emptied the target.
  if (!target) return;

  const auto step = static_cast<float>(engine().clock().fixedDeltaTime());
  // Damping times step is the part of the gap closed: 3 * 0.02 = 0.06, so 50 degrees shrink by 3
  // in this step.
  const float heading = lerpAngle(transform().euler().y, wantedHeading, rotationDamping * step);
  const float currentHeight = glm::mix(transform().position().y, wantedHeight, clamp01(heightDamping * step));
  const glm::vec3 followed = target->transform().position();
  // The turn is about y alone, which keeps the offset horizontal; its height is replaced on the
  // next line.
  glm::vec3 position = followed - fromEuler({0.f, heading, 0.f}) * kWorldForward * distance;
  position.y = currentHeight;
  transform().setPosition(position);
  // Has to follow setPosition, since the direction depends on where the camera now stands.
  transform().lookAt(followed, kWorldUp);
}

void SmoothFollowCamera::followPlayer() {
  if (gpm) target = gpm->player;
}

void SmoothFollowCamera::registerType(TypeRegistry& types) {
  types.add<SmoothFollowCamera>("SmoothFollowCamera")
      .field("gpm", &SmoothFollowCamera::gpm)
      .field("target", &SmoothFollowCamera::target)
      .field("distance", &SmoothFollowCamera::distance)
      .field("height", &SmoothFollowCamera::height)
      .field("heightDamping", &SmoothFollowCamera::heightDamping)
      .field("rotationDamping", &SmoothFollowCamera::rotationDamping);
}

}  // namespace curbside::game
