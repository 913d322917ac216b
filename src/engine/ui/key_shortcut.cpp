#include "engine/ui/key_shortcut.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/button.h"

namespace curbside {

// Most frames move no key at all: the button is looked up only on a frame when this key went down or up.
void KeyShortcut::onFrame() {
  const Input& input = engine().input();
  const bool wentDown = input.keyDown(key);
  const bool wentUp = input.keyUp(key);
  if (!wentDown && !wentUp) return;
  Button* button = object().getComponent<Button>();
  if (!button) return;
  if (wentDown) {
    button->press();
    button->click();
  }
  if (wentUp) button->release();
}

void KeyShortcut::registerType(TypeRegistry& types) {
  types.add<KeyShortcut>("KeyShortcut").field("key", &KeyShortcut::key);
}

}  // namespace curbside
