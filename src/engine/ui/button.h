#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/operation_call.h"

namespace curbside {

class TypeRegistry;

// A pressable widget. A click plays `clickSound` and then runs the `onClick` bindings in their order; a pedal
// uses press and release instead, which run `onPress` and `onRelease`. The window (through a queued click at
// the start of the next frame) and scenarios call the same operations, so both behave alike. A button that is
// not interactable, or not active and enabled, ignores clicks and presses.
class Button : public Behaviour {
 public:
  bool interactable = true;
  std::string clickSound;  // a clip of AudioSystem played once per click; empty for a silent button
  std::vector<OperationCall> onClick;
  std::vector<OperationCall> onPress;
  std::vector<OperationCall> onRelease;

  void click();
  void press();
  // Lets go of a held button, whatever its state now, so a button never stays held.
  void release();
  bool held() const { return held_; }

  // A button hidden or disabled while held is released; bindings whose targets are gone are skipped.
  void onDisable() override;

  static void registerType(TypeRegistry& types);

 private:
  bool accepts() const { return interactable && isActiveAndEnabled(); }
  void run(const std::vector<OperationCall>& calls, std::string_view event);

  bool held_ = false;
};

}  // namespace curbside
