#pragma once

namespace curbside::app {

class ScenarioLanguage;

// The script's own commands:
//   load SCENE                          replaces the active scene at once
//   wait SECONDS                        lets game time pass (at least one frame)
//   until VALUE OP LITERAL within SECONDS  waits for the comparison to hold; a check that fails once SECONDS of
//                                       real (frame) time have passed, so a paused game cannot hold the run forever
//   print VALUE                         "demo.scn:3: pref currency = 100" on the console
//   check VALUE OP LITERAL              a check: a failure prints what was expected and what was found
//   quit                                ends the script here
void addScriptCommands(ScenarioLanguage& language);

}  // namespace curbside::app
