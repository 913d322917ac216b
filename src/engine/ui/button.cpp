#include "engine/ui/button.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/type_builder.h"

namespace curbside {

void Button::click() {
  if (!accepts()) return;
  if (!clickSound.empty()) AudioSystem::of(engine()).playOneShot(clickSound);
  run(onClick, "onClick");
}

void Button::press() {
  if (!accepts() || held_) return;
  held_ = true;
  run(onPress, "onPress");
}

void Button::release() {
  if (!held_) return;
  held_ = false;
  run(onRelease, "onRelease");
}

void Button::onDisable() {
  if (!held_) return;
  held_ = false;
  // The scene may be closing with some targets already gone: only those still there hear the release.
  for (std::size_t i = 0; i < onRelease.size(); ++i) {
    if (onRelease[i].target) onRelease[i].invokeFor(*this, "onRelease");
  }
}

void Button::run(const std::vector<OperationCall>& calls, std::string_view event) {
  // By index: a bound operation may change this button's bindings.
  for (std::size_t i = 0; i < calls.size(); ++i) calls[i].invokeFor(*this, event);
}

void Button::registerType(TypeRegistry& types) {
  types.add<Button>("Button")
      .field("interactable", &Button::interactable)
      .field("clickSound", &Button::clickSound)
      .field("onClick", &Button::onClick)
      .field("onPress", &Button::onPress)
      .field("onRelease", &Button::onRelease)
      .operation("click", &Button::click)
      .operation("press", &Button::press)
      .operation("release", &Button::release);
}

}  // namespace curbside
