#pragma once

namespace curbside::vehicle {

// The turn indicators of a vehicle; All is the hazard lights. The values are those scene data uses.
enum class IndicatorState { Off = 0, Right = 1, Left = 2, All = 3 };

}  // namespace curbside::vehicle
