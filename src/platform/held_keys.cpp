/*
 * Keeps one set of held keys per device and sends the engine only the changes in their union.
 */
#include "platform/held_keys.h"

namespace curbside::platform {

namespace {
std::size_t bit(Key key) { return static_cast<std::size_t>(key); }
}  // namespace

void HeldKeys::keyboard(Key key, bool held) {
  const Set before = keyboard_ | gamepad_;
  keyboard_.set(bit(key), held);
  apply(before);
}

void HeldKeys::gamepad(const std::vector<Key>& held) {
  const Set before = keyboard_ | gamepad_;
  gamepad_.reset();
  for (Key key : held) gamepad_.set(bit(key));
  apply(before);
}

void HeldKeys::apply(const Set& before) {
  const Set now = keyboard_ | gamepad_;
  for (std::size_t i = 0; i < now.size(); ++i) {
    // A key the other device still holds is set in both unions, so no release goes out; key
    // repeats end here too.
    if (now[i] == before[i]) continue;
    const auto key = static_cast<Key>(i);
    now[i] ? input_.press(key) : input_.release(key);
  }
}

}  // namespace curbside::platform
