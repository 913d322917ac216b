/*
 * Clicks the first control from next_ onward that answers and moves next_ past it, once per call.
 */
#include "app/driver/cockpit_routine.h"

#include "app/driver/driver_hands.h"

namespace curbside::app {

bool CockpitRoutine::pressNext(DriverHands& hands) {
  for (std::size_t i = next_; i < controls_.size(); ++i) {
    if (hands.click(controls_[i])) {
      next_ = i + 1;
      return true;
    }
  }
  return false;
}

}  // namespace curbside::app
