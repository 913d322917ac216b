#pragma once

#include <vector>

#include "engine/core/input.h"

namespace curbside::platform {

// A game controller's state this frame, axes in [-1, 1] (triggers in [0, 1]).
struct GamepadReading {
  float leftStickX = 0.f;
  float leftTrigger = 0.f;
  float rightTrigger = 0.f;
  bool back = false;          // the B button or the back button: the back key
  bool leftShoulder = false;  // indicators, as Q and E
  bool rightShoulder = false;
  bool x = false;  // hazard lights, as H
  bool y = false;  // camera view, as C
};

// The controller drives through the very keys the keyboard uses, so every driving input reaches the game the same
// way in a window and in a scripted run: the left stick steers (Left, Right), the right trigger drives (Up) and
// the left trigger brakes (Down). A stick or trigger counts past kAxisThreshold.
std::vector<Key> keysHeldBy(const GamepadReading& reading);

inline constexpr float kAxisThreshold = 0.35f;

}  // namespace curbside::platform
