/*
 * Tests each control by itself, so one reading can hold several keys, such as Up and Left.
 */
#include "platform/gamepad_keys.h"

namespace curbside::platform {

std::vector<Key> keysHeldBy(const GamepadReading& reading) {
  std::vector<Key> keys;
  const auto holdIf = [&](bool held, Key key) {
    if (held) keys.push_back(key);
  };
  // The threshold itself counts: -0.35 holds Left, 0.35 holds Right, and 0.2 holds neither.
  holdIf(reading.leftStickX <= -kAxisThreshold, Key::Left);
  holdIf(reading.leftStickX >= kAxisThreshold, Key::Right);
  holdIf(reading.rightTrigger >= kAxisThreshold, Key::Up);
  holdIf(reading.leftTrigger >= kAxisThreshold, Key::Down);
  holdIf(reading.back, Key::Escape);
  holdIf(reading.leftShoulder, Key::Q);
  holdIf(reading.rightShoulder, Key::E);
  holdIf(reading.x, Key::H);
  holdIf(reading.y, Key::C);
  return keys;
}

}  // namespace curbside::platform
