/*
 * Takes a run from command-line options to a loaded scene. The caller builds the engine from
 * engineSettings, passes it to prepareGame, then to loadStartScene. Each step relies on the one
 * before: the scene is looked for in the assets folder that the settings chose.
 */
#include "app/game_setup.h"

#include <cstdio>
#include <filesystem>

#include "app/register_all_types.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/load_context.h"
#include "engine/core/scene_manager.h"
#include "game/state/game_constants.h"

namespace curbside::app {

namespace {
// Stands in for the start scene until it exists as scene data.
constexpr const char* kPlaceholderScene = "Placeholder";

// An explicit option wins, then an assets folder in the working directory, then the path fixed at
// build time. Testing for assets/scenes keeps an unrelated folder named assets from being taken.
std::filesystem::path assetsFolder(const CommandLine& options) {
  if (!options.assetsDir.empty()) return options.assetsDir;
  if (std::filesystem::is_directory("assets/scenes")) return "assets";
  return CURBSIDE_SOURCE_ASSETS;
}
}  // namespace

EngineSettings engineSettings(const CommandLine& options) {
  EngineSettings settings;
  settings.assetsDir = assetsFolder(options);
  settings.dataDir = options.dataDir;
  return settings;
}

void prepareGame(Engine& engine, const CommandLine& options) {
  registerAllTypes(engine.types());
  // Headless runs keep the same sound state as a window run, so both know every clip.
  addSynthesisedClips(AudioSystem::of(engine).clips());
  engine.app().setInternetReachable(!options.offline);
  game::GameConstants::get().loadLinks(engine);
}

bool loadStartScene(Engine& engine, const CommandLine& options) {
  std::string scene = options.scene;
  // Only a missing file leads to the placeholder; a scene that exists but is refused makes the
  // function return false.
  if (!std::filesystem::exists(engine.settings().assetsDir / "scenes" / (scene + ".json"))) {
    engine.log().info("Scene '" + scene + "' does not exist yet; running the placeholder scene instead.");
    scene = kPlaceholderScene;
  }
  try {
    engine.scenes().loadNow(scene);
  } catch (const LoadError& error) {
    std::fprintf(stderr, "curbside: %s\n", error.what());
    return false;
  }
  return true;
}

}  // namespace curbside::app
