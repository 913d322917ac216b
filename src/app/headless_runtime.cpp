#include "app/headless_runtime.h"

#include "app/game_setup.h"
#include "app/process_exit.h"
#include "app/quit_signals.h"
#include "app/scripted_run.h"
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
}  // namespace

int runHeadless(const CommandLine& options) {
  Engine engine(engineSettings(options));
  engine.scenes().readAhead(options.scene);  // parsed on another thread while the game is prepared
  prepareGame(engine, options);
  ScriptedRun script(engine, options.showPlan);
  if (!script.load(options)) return 2;
  if (!loadStartScene(engine, options)) return 1;

  const QuitSignals signals;
  const double limit = options.seconds.value_or(script.scripted() ? kScenarioCapSeconds : kPlainRunSeconds);
  engine.log().info("Headless run of '" + engine.scenes().active().name() + "'; data folder " +
                    engine.settings().dataDir.string());
  while (engine.clock().time() < limit && !engine.app().quitRequested() && !signals.received() &&
         script.beforeFrame()) {
    engine.frame(kFrameSeconds);
    script.afterFrame();
  }
  reportQuitSignal(engine.log(), signals);
  const int verdict = script.verdict();
  engine.quit();
  engine.log().info("Headless run ended after " + std::to_string(engine.clock().frameCount()) + " frames (" +
                    std::to_string(engine.clock().time()) + " s of game time).");
  endProcessAfterQuit(verdict);
  return verdict;
}

}  // namespace curbside::app
