#pragma once

namespace curbside::app {

class ScenarioLanguage;

// What a player does:
//   press PATH                 clicks the Button of the object at PATH: its click sound, then its bound operations.
//                              Refused, as a failed step, when the object is missing or not active, or its Button
//                              is disabled or not interactable: a scenario cannot press what a player could not.
//   call Type.operation [ARG]  calls a registered operation on the first live behaviour of Type; ARG is true,
//                              false, a whole number, a number with a dot or "quoted text", of the kind the
//                              operation takes (a whole number serves an operation that takes a float)
//   key KEY for SECONDS        holds a key: pressed before the first frame, released after the last
void addPlayerCommands(ScenarioLanguage& language);

}  // namespace curbside::app
