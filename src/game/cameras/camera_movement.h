#pragma once

#include "engine/core/behaviour.h"

namespace curbside {
class TypeRegistry;
}

namespace curbside::game {

// A free-flying camera. Every frame the scroll wheel moves it along the world diagonal (0, 1, 1) by `zoomSpeed`
// per unit of scroll, and the arrow keys move it along the world's own axes (never the camera's) at `speed`, each
// key on its own, so opposite keys cancel and two neighbours add up to a diagonal. While the primary mouse button
// is held, the mouse turns it: yaw without bound, pitch kept within [minY, maxY], moving the mouse up tilts the
// view up. The angles start at 0, not at the placed rotation: the first drag replaces that rotation.
class CameraMovement : public Behaviour {
 public:
  float speed = 2.f;      // m per second
  float zoomSpeed = 2.f;  // m along each of y and z per unit of scroll
  float minY = -45.f;     // pitch range, degrees; positive looks up
  float maxY = 45.f;
  float sensX = 100.f;  // degrees per second per unit of the "Mouse X" axis
  float sensY = 100.f;  // degrees per second per unit of the "Mouse Y" axis

  void onFrame() override;

  static void registerType(TypeRegistry& types);

 private:
  void move(float seconds);
  void look(float seconds);

  float rotationX = 0.f;  // yaw, degrees, unbounded
  float rotationY = 0.f;  // pitch, degrees, within [minY, maxY]
};

}  // namespace curbside::game
