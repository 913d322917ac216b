#include "app/headless_runtime.h"

#include <cstdio>
#include <optional>

#include "app/game_setup.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_language.h"
#include "app/scenario/scenario_parser.h"
#include "app/scenario/scenario_runner.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace curbside::app {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// A run without a script shows the start scene for a while; a script ends the run itself, and
// this cap only stops one that waits forever.
constexpr double kPlainRunSeconds = 10.0;
constexpr double kScenarioCapSeconds = 1800.0;

int finish(Engine& engine, int exitCode) {
  engine.quit();
  engine.log().info("Headless run ended after " + std::to_string(engine.clock().frameCount()) + " frames (" +
                    std::to_string(engine.clock().time()) + " s of game time).");
  return exitCode;
}
}  // namespace

int runHeadless(const CommandLine& options) {
  Engine engine(engineSettings(options));
  prepareGame(engine, options);
  ScenarioLanguage language(engine);

  std::optional<ScenarioRunner> runner;
  if (!options.scenario.empty()) {
    try {
      runner.emplace(language, readScenarioFile(options.scenario, language));
    } catch (const ScenarioError& error) {
      std::fprintf(stderr, "curbside: %s\n", error.what());
      return 2;
    }
  }
  if (!loadStartScene(engine, options)) return 1;

  const double limit = options.seconds.value_or(runner ? kScenarioCapSeconds : kPlainRunSeconds);
  engine.log().info("Headless run of '" + engine.scenes().active().name() + "'; data folder " +
                    engine.settings().dataDir.string());
  while (engine.clock().time() < limit && !engine.app().quitRequested()) {
    if (runner) {
      runner->beforeFrame();
      if (runner->finished()) break;
    }
    engine.frame(kFrameSeconds);
    if (runner) runner->afterFrame();
  }
  if (!runner) return finish(engine, 0);
  if (!runner->finished()) engine.log().error("scenario stopped at " + runner->position() + " before its end");
  return finish(engine, runner->exitCode());
}

}  // namespace curbside::app
