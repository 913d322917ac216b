#pragma once

namespace curbside::app {

class ScenarioLanguage;

// set state activeMode|activeLevel|activeCharacter NUMBER
//   chooses the mode, level or vehicle as the menus would, before a `load GamePlay`.
// set field Type.field VALUE
//   writes VALUE (scene data: 80, true, [60,90,0]) into the field of the first live behaviour of Type, as the scene
//   file would have set it; a value the field does not take fails the step.
void addSetCommand(ScenarioLanguage& language);

}  // namespace curbside::app
