#pragma once

#include "app/command_line.h"
#include "engine/core/engine.h"

namespace curbside::app {

// What every runtime does before the first frame: engine settings from the command line.
EngineSettings engineSettings(const CommandLine& options);

// Registers every type, applies the options that are settings of the running game and reads
// the configuration the game needs from the assets folder.
void prepareGame(Engine& engine, const CommandLine& options);

// Loads the start scene, or the placeholder while the start scene does not exist yet.
// Returns false (with a line on standard error) when the scene is refused.
bool loadStartScene(Engine& engine, const CommandLine& options);

}  // namespace curbside::app
