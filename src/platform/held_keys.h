#pragma once

#include <bitset>
#include <vector>

#include "engine/core/input.h"

namespace curbside::platform {

// Keys held by two devices at once (the keyboard and a game controller): a key stays held in the engine while
// either device holds it, so letting go of a trigger never releases a key the keyboard still holds.
class HeldKeys {
 public:
  explicit HeldKeys(Input& input) : input_(input) {}

  void keyboard(Key key, bool held);
  // Every key the controller holds now; the others it held before are let go.
  void gamepad(const std::vector<Key>& held);

 private:
  using Set = std::bitset<static_cast<std::size_t>(Key::Count)>;
  void apply(const Set& before);

  Input& input_;
  Set keyboard_;
  Set gamepad_;
};

}  // namespace curbside::platform
