/*
 * Flies a camera from the input of each frame: onFrame first shifts it in world space, then, while
 * the mouse button is held, rewrites its rotation from two accumulated angles.
 */
#include "game/cameras/camera_movement.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"

namespace curbside::game {
namespace {

struct KeyDirection {
  Key key;
  glm::vec3 direction;  // world axes
};
constexpr std::array<KeyDirection, 4> kArrowKeys{
    {{Key::Right, kWorldRight}, {Key::Left, -kWorldRight}, {Key::Up, kWorldForward}, {Key::Down, -kWorldForward}}};

}  // namespace

void CameraMovement::onFrame() {
  const auto seconds = static_cast<float>(engine().clock().deltaTime());
  move(seconds);
  look(seconds);
}

void CameraMovement::move(float seconds) {
  const Input& input = engine().input();
  // Scroll is an amount, not a rate, so it isn't multiplied by the frame time as the arrow keys
  // are: 0.1 at zoomSpeed 2 moves 0.2 m along y and z.
  const float scroll = input.axis("Mouse ScrollWheel") * zoomSpeed;
  glm::vec3 delta(0.f, scroll, scroll);
  for (const KeyDirection& arrow : kArrowKeys) {
    if (input.keyHeld(arrow.key)) delta += arrow.direction * speed * seconds;
  }
  if (delta != glm::vec3(0.f)) transform().translate(delta, Space::World);
}

void CameraMovement::look(float seconds) {
  const Input& input = engine().input();
  if (!input.mouseHeld(0)) return;
  rotationX += input.axis("Mouse X") * sensX * seconds;
  // The stored angle itself is clamped, so after pushing past a limit, dragging back turns the
  // view at once.
  rotationY = clamp(rotationY + input.axis("Mouse Y") * sensY * seconds, minY, maxY);
  // Negated because a positive pitch tilts the transform down: rotationY 30 is written as -30.
  transform().setLocalEuler({-rotationY, rotationX, 0.f});
}

void CameraMovement::registerType(TypeRegistry& types) {
  types.add<CameraMovement>("CameraMovement")
      .field("speed", &CameraMovement::speed)
      .field("zoomSpeed", &CameraMovement::zoomSpeed)
      .field("minY", &CameraMovement::minY)
      .field("maxY", &CameraMovement::maxY)
      .field("sensX", &CameraMovement::sensX)
      .field("sensY", &CameraMovement::sensY);
}

}  // namespace curbside::game
