#pragma once

namespace curbside::vehicle {

// How the on-screen controls steer: held left/right buttons, or a steering wheel widget. Pedals are held buttons in
// both. The values are those scene data uses.
enum class ControlScheme { TouchButtons = 0, SteeringWheel = 2 };

}  // namespace curbside::vehicle
