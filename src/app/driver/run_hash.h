#pragma once

#include <string>

namespace curbside {
class Engine;
}

namespace curbside::app {

class ScenarioLanguage;

// A fingerprint of where a run ended: the active player vehicle's pose (to the millimetre and the hundredth of a
// degree), the gameplay manager's score and the saved preferences file, as 16 hex digits of a 64-bit FNV-1a
// hash. Two runs of one scenario from fresh data folders read alike exactly when they ended alike.
std::string runHash(Engine& engine);
// The text the hash is taken of, one line per part; "none" stands for a part that is not there.
std::string runHashText(Engine& engine);

// hash
//   the value source of runHash: `print hash`.
void addHashValue(ScenarioLanguage& language);

}  // namespace curbside::app
