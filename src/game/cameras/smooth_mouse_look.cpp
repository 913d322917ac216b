/*
 * Rebuilds an object's local rotation each frame from the rotation saved at start and two clamped
 * angles. onStart must have run first, or the base would still be the identity.
 */
#include "game/cameras/smooth_mouse_look.h"

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "game/cameras/orbit_cam.h"
#include "game/cameras/rotation_freeze.h"

namespace curbside::game {
namespace {

glm::quat yawTurn(float degrees) { return fromEuler({0.f, degrees, 0.f}); }
// A turn about the left axis: pitch is positive downward, so looking up by `degrees` is a pitch of -degrees.
glm::quat lookUpTurn(float degrees) { return fromEuler({-degrees, 0.f, 0.f}); }

}  // namespace

void SmoothMouseLook::onStart() {
  freezeRotation(object());
  originalRotation = transform().localRotation();
}

void SmoothMouseLook::onFrame() {
  // Each test excludes the opposite single axis, so MouseXAndY passes both.
  const bool turnsYaw = axes != RotationAxes::MouseY;
  const bool turnsPitch = axes != RotationAxes::MouseX;
  // The quaternion constructor takes w first, so this is the identity, which remains when neither
  // turn applies.
  glm::quat turn{1.f, 0.f, 0.f, 0.f};
  if (turnsYaw) {
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    turn = turn * yawTurn(rotationX);
  }
  if (turnsPitch) {
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    // Multiplied on the right of the yaw, so the pitch acts about the already yawed side axis; the
    // other order would roll the view.
    turn = turn * lookUpTurn(rotationY);
  }
  // Starts from the saved rotation, not the current one, so turns don't pile up from frame to
  // frame.
  transform().setLocalRotation(originalRotation * turn);
}

float SmoothMouseLook::ClampAngle(float angle, float min, float max) { return OrbitCam::ClampAngle(angle, min, max); }

void SmoothMouseLook::registerType(TypeRegistry& types) {
  types.add<SmoothMouseLook>("SmoothMouseLook")
      .field("axes", &SmoothMouseLook::axes)
      .field("minimumX", &SmoothMouseLook::minimumX)
      .field("maximumX", &SmoothMouseLook::maximumX)
      .field("minimumY", &SmoothMouseLook::minimumY)
      .field("maximumY", &SmoothMouseLook::maximumY);
}

}  // namespace curbside::game
