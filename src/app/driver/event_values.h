#pragma once

namespace curbside::app {

class ScenarioLanguage;

// event NAME PARAMETER
//   a parameter of the newest line of analytics.jsonl in the data folder that names the event NAME: a number or a
//   text as logged; "none" when no line names the event, "missing" when the newest one has no such parameter.
//   Lines that are not JSON objects (one torn by a crash) are skipped.
void addEventValues(ScenarioLanguage& language);

}  // namespace curbside::app
