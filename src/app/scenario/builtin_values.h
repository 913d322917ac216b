#pragma once

namespace curbside::app {

class ScenarioLanguage;

// The values every script can read; "missing" and "none" are texts.
//   pref KEY         the preferences entry as stored: an int or a float is a number, a text is that text;
//                    "missing" when there is no such key
//   field Type.name  a registered field of the first live behaviour of Type, as the type writes it to data:
//                    numbers, "true"/"false", texts, and anything else as its JSON text; "missing" when no
//                    behaviour of Type is live
//   active PATH      "true" or "false": whether the object at PATH is active in the hierarchy; "missing"
//   log "TEXT"       the newest console line containing TEXT that the scenario did not write itself, or "none"
//   events NAME      how many lines of analytics.jsonl in the data folder name the event NAME (0 without the
//                    file; a line that is not a JSON object, such as one torn by a crash, is not counted)
void addBuiltinValues(ScenarioLanguage& language);

}  // namespace curbside::app
