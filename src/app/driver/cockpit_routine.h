#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace curbside::app {

class DriverHands;

// The controls a driver works through before setting off (close the hint, seat belt, engine...), each in turn. A
// control that cannot be pressed yet is waited for, unless a later one can be pressed: then the earlier one has been
// made pointless (each mode's first level shows a hint that the others do not) and is skipped.
class CockpitRoutine {
 public:
  explicit CockpitRoutine(std::vector<std::string> controls) : controls_(std::move(controls)) {}

  // Presses the next control that can be pressed now, if any; false when none could be.
  bool pressNext(DriverHands& hands);
  bool done() const { return next_ >= controls_.size(); }
  // From the first control again (a hand-over asks for the cockpit once more).
  void restart() { next_ = 0; }
  // The control waited for; only while not done.
  const std::string& waitingFor() const { return controls_[next_]; }

 private:
  std::vector<std::string> controls_;
  std::size_t next_ = 0;
};

}  // namespace curbside::app
