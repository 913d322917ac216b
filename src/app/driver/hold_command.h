#pragma once

namespace curbside::app {

class ScenarioLanguage;

// hold INPUT VALUE [INPUT VALUE ...] for SECONDS
//   holds driving inputs through the driving display's buttons for SECONDS of game time (at least one frame), the
//   way a player's fingers would, then lets go. INPUT is
//     steer     -1 full left .. 1 full right: the steering buttons are held and let go so that the vehicle's
//               steering stays near VALUE
//     throttle  0 .. 1: the share of frames with the pedal down (1 holds it throughout)
//     brake     0 .. 1: as throttle
//   A pedal or steering button that cannot be pressed when the hold begins fails the step.
void addHoldCommand(ScenarioLanguage& language);

}  // namespace curbside::app
