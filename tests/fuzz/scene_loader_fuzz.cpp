// Scene files, with every type of the game registered and the shipped templates to place: a load either builds
// the whole scene or refuses it with a message, and a built scene runs a frame.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/register_all_types.h"
#include "engine/core/engine.h"
#include "engine/core/load_context.h"
#include "engine/core/scene_manager.h"
#include "fuzz_input.h"

namespace {

// A scratch assets folder whose templates and configuration are the shipped ones.
std::filesystem::path scratchAssets() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("curbside-fuzz-scenes-" + std::to_string(getpid()));
    std::filesystem::create_directories(path / "scenes");
    for (const char* shared : {"templates", "config", "routes"}) {
      std::error_code exists;
      std::filesystem::create_directory_symlink(std::filesystem::path(CURBSIDE_ASSETS_DIR) / shared, path / shared,
                                                exists);
    }
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace curbside;
  const std::filesystem::path assets = scratchAssets();
  std::ofstream(assets / "scenes" / "Fuzz.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  EngineSettings settings;
  settings.echoLog = false;
  settings.assetsDir = assets;
  settings.dataDir = assets / "data";
  Engine engine(settings);
  app::registerAllTypes(engine.types());
  try {
    engine.scenes().loadNow("Fuzz");
  } catch (const LoadError&) {
    return 0;
  }
  engine.frame(1.0 / 60.0);
  return 0;
}
