/*
 * Merges the keyboard and an optional on-screen panel into one request, reading the keys first so
 * that the panel can only add to the pedals and fill in missing steering.
 */
#include "vehicle/driver_request.h"

#include <algorithm>

#include "engine/core/input.h"
#include "vehicle/control_scheme.h"
#include "vehicle/driver_control_panel.h"

namespace curbside::vehicle {

namespace {

float held(const Input& keyboard, Key a, Key b) { return keyboard.keyHeld(a) || keyboard.keyHeld(b) ? 1.f : 0.f; }

}  // namespace

DriverRequest DriverRequest::read(const Input& keyboard, const DriverControlPanel* panel, ControlScheme scheme) {
  DriverRequest request;
  request.throttle = held(keyboard, Key::Up, Key::W);
  request.throttleIsKey = request.throttle > 0.f;
  request.brake = std::max(held(keyboard, Key::Down, Key::S), keyboard.keyHeld(Key::Space) ? 1.f : 0.f);
  // Opposite keys cancel to 0, which then lets the panel steer as if neither were held.
  request.steering = held(keyboard, Key::Right, Key::D) - held(keyboard, Key::Left, Key::A);
  if (!panel) return request;
  if (panel->throttleHeld()) {
    request.throttle = 1.f;
    // Cleared even when a throttle key is down too, since the key is then no longer the only
    // source.
    request.throttleIsKey = false;
  }
  if (panel->brakeHeld()) request.brake = 1.f;
  if (request.steering != 0.f) return request;
  if (scheme == ControlScheme::SteeringWheel) {
    request.steering = panel->steeringWheel();
    request.steeringIsWheel = true;
  } else {
    request.steering = panel->steeringButtons();
  }
  return request;
}

}  // namespace curbside::vehicle
