#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenario/scenario_step.h"

namespace curbside::app {

class ScenarioLanguage;

struct ScenarioLine {
  int number = 0;  // from 1
  std::unique_ptr<ScenarioStep> step;
};

// A parsed script: every line checked, ready to run.
struct Scenario {
  std::string source;  // the name in messages, "demo.scn"
  std::vector<ScenarioLine> lines;
};

// One command per line: a keyword and its words (see scenario_words.h); blank lines and # comments are skipped.
// The whole script is refused before anything runs: every bad line is reported, one per line of the
// ScenarioError's message, as "demo.scn:12: unknown command 'jump'; known: call, check, ...".
Scenario parseScenario(std::string_view text, std::string sourceName, const ScenarioLanguage& language);

// Reads and parses a script file, named in messages as `file` is written. An unreadable file throws ScenarioError.
Scenario readScenarioFile(const std::filesystem::path& file, const ScenarioLanguage& language);

}  // namespace curbside::app
