#include "engine/ui/key_shortcut.h"

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/ui/button.h"

namespace curbside {

void KeyShortcut::onFrame() {
  Button* button = object().getComponent<Button>();
  if (!button) return;
  const Input& input = engine().input();
  if (input.keyDown(key)) {
    button->press();
    button->click();
  }
  if (input.keyUp(key)) button->release();
}

void KeyShortcut::registerType(TypeRegistry& types) {
  types.add<KeyShortcut>("KeyShortcut").field("key", &KeyShortcut::key);
}

}  // namespace curbside
