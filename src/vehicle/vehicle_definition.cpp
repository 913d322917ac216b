/*
 * Gives the default wheel layout, mirrored about the vehicle's origin with the steered pair at
 * positive z; the braked flag is left out, so its default of true holds for all four.
 */
#include "vehicle/vehicle_definition.h"

namespace curbside::vehicle {

std::vector<WheelDefinition> saloonWheels() {
  constexpr float kHalfTrack = 0.8f;
  constexpr float kHalfWheelbase = 1.3f;
  constexpr float kMountHeight = 0.55f;  // wheel radius plus the compressed suspension at rest
  return {
      {{-kHalfTrack, kMountHeight, kHalfWheelbase}, true, false},
      {{kHalfTrack, kMountHeight, kHalfWheelbase}, true, false},
      {{-kHalfTrack, kMountHeight, -kHalfWheelbase}, false, true},
      {{kHalfTrack, kMountHeight, -kHalfWheelbase}, false, true},
  };
}

}  // namespace curbside::vehicle
