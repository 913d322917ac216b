#pragma once

#include <cmath>

namespace curbside::vehicle {

// The rhythm of an indicator: from the moment it is switched on it is lit for `interval` seconds, dark as long,
// and so on; switched off it is dark at once.
class Blinker {
 public:
  // Whether the lamp is lit at `now` (seconds of scaled time) while the indicator is `on`.
  bool update(bool on, double now, double interval) {
    if (on && !on_) start_ = now;
    on_ = on;
    return on && std::fmod(now - start_, 2.0 * interval) < interval;
  }

 private:
  bool on_ = false;
  double start_ = 0.0;
};

}  // namespace curbside::vehicle
