// Scenario scripts: the command line hands the game any file.
#include <memory>

#include "app/register_all_types.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_parser.h"
#include "app/scripted_run.h"
#include "engine/core/engine.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace curbside;
  static Engine* engine = [] {
    EngineSettings settings;
    settings.echoLog = false;
    settings.assetsDir = CURBSIDE_ASSETS_DIR;
    settings.dataDir = std::filesystem::temp_directory_path() / "curbside-fuzz-scenario";
    auto* made = new Engine(settings);
    app::registerAllTypes(made->types());
    return made;
  }();
  static app::ScriptedRun run(*engine);
  try {
    app::parseScenario(fuzz::asText(data, size), "fuzz.scn", run.language());
  } catch (const app::ScenarioError&) {
    // Refused line by line: the right answer to a bad script.
  }
  return 0;
}
