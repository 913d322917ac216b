#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/tracked.h"

namespace curbside {
class Button;
class Engine;
}  // namespace curbside

namespace curbside::app {

class DrivingControls;

// Works the driving display's buttons as a finger would: only a button that is shown, enabled and interactable
// answers, so the driver can do nothing a player could not. Taps click a button; pedals and steering buttons are
// held down and let go. Both `engine` and `controls` must outlive the hands.
class DriverHands {
 public:
  DriverHands(Engine& engine, const DrivingControls& controls) : engine_(engine), controls_(controls) {}
  ~DriverHands() { releaseAll(); }
  DriverHands(const DriverHands&) = delete;
  DriverHands& operator=(const DriverHands&) = delete;

  // Whether a button of `role` could be pressed now.
  bool canPress(std::string_view role) const { return pressable(role) != nullptr; }
  // Taps the first pressable button of `role`: false, and nothing happens, when none is pressable now.
  bool click(std::string_view role);
  // Holds the role's button down, or lets it go. A button that goes away while held lets go by itself; holding
  // again presses whatever button of the role is pressable then.
  void hold(std::string_view role, bool down);
  void releaseAll();

 private:
  Button* pressable(std::string_view role) const;

  Engine& engine_;
  const DrivingControls& controls_;
  std::map<std::string, Ref<Button>, std::less<>> held_;
};

}  // namespace curbside::app
