#include "app/headless_runtime.h"

#include <cstdio>
#include <filesystem>

#include "app/register_all_types.h"
#include "engine/core/engine.h"
#include "engine/core/load_context.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace curbside::app {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// Stands in for the menus until they exist as scene data.
constexpr const char* kPlaceholderScene = "Placeholder";

std::filesystem::path assetsFolder(const CommandLine& options) {
  if (!options.assetsDir.empty()) return options.assetsDir;
  if (std::filesystem::is_directory("assets")) return "assets";
  return CURBSIDE_SOURCE_ASSETS;
}
}  // namespace

int runHeadless(const CommandLine& options) {
  EngineSettings settings;
  settings.assetsDir = assetsFolder(options);
  settings.dataDir = options.dataDir;
  Engine engine(settings);
  registerAllTypes(engine.types());

  std::string scene = options.scene;
  if (!std::filesystem::exists(settings.assetsDir / "scenes" / (scene + ".json"))) {
    engine.log().info("Scene '" + scene + "' does not exist yet; running the placeholder scene instead.");
    scene = kPlaceholderScene;
  }
  try {
    engine.scenes().loadNow(scene);
  } catch (const LoadError& error) {
    std::fprintf(stderr, "curbside: %s\n", error.what());
    return 1;
  }
  engine.log().info("Headless run of '" + scene + "' for " + std::to_string(options.frames) + " frames; data folder " +
                    engine.settings().dataDir.string());
  for (int frame = 0; frame < options.frames && !engine.app().quitRequested(); ++frame) engine.frame(kFrameSeconds);
  engine.quit();
  engine.log().info("Headless run ended after " + std::to_string(engine.clock().frameCount()) + " frames (" +
                    std::to_string(engine.clock().time()) + " s of game time).");
  return 0;
}

}  // namespace curbside::app
