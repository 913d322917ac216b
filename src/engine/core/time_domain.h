#pragma once

namespace curbside {

// Every wait says which clock it counts: scaled game time (stands still at time scale 0) or
// real time (runs on through a pause).
enum class TimeDomain { Scaled, Real };

}  // namespace curbside
