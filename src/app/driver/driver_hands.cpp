/*
 * Presses on-screen buttons by role, looking the button up afresh for each press because what is
 * shown can change. A click leaves nothing behind, while hold remembers the pressed button in
 * held_ until it is let go. The destructor calls releaseAll, so no button stays down after the
 * hands are gone.
 */
#include "app/driver/driver_hands.h"

#include "app/driver/driving_controls.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"

namespace curbside::app {

Button* DriverHands::pressable(std::string_view role) const {
  if (!controls_.has(role)) return nullptr;
  for (const std::string& path : controls_.paths(role)) {
    SceneObject* object = engine_.scenes().find(path);
    Button* button = object ? object->getComponent<Button>() : nullptr;
    if (button && button->interactable && button->isActiveAndEnabled()) return button;
  }
  return nullptr;
}

bool DriverHands::click(std::string_view role) {
  Button* button = pressable(role);
  if (button) button->click();
  return button != nullptr;
}

void DriverHands::hold(std::string_view role, bool down) {
  auto held = held_.find(role);
  Button* current = held == held_.end() ? nullptr : held->second.get();
  if (current && !current->held()) current = nullptr;  // it went away and let go by itself
  if (!down) {
    if (current) current->release();
    // Also drops the entry of a button that let go by itself.
    if (held != held_.end()) held_.erase(held);
    return;
  }
  // Already down, so a caller may repeat the same hold every frame without pressing again.
  if (current) return;
  Button* button = pressable(role);
  if (!button) return;
  button->press();
  held_[std::string(role)] = button;
}

void DriverHands::releaseAll() {
  for (auto& [role, button] : held_) {
    if (button) button->release();
  }
  held_.clear();
}

}  // namespace curbside::app
