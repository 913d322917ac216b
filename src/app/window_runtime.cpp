#include "app/window_runtime.h"

#include <cstdio>
#include <memory>

#include "app/game_setup.h"
#include "app/quit_signals.h"
#include "app/scripted_run.h"
#include "app/window/screenshot_command.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace curbside::app {

namespace {

// Takes the one screenshot of the command line once its moment has come.
class TimedScreenshot {
 public:
  explicit TimedScreenshot(const WindowRunOptions& run) : run_(run) {}

  void check(Engine& engine, WindowSession& session) {
    if (requested_ || run_.screenshot.empty() || engine.clock().realTime() < run_.screenshotAt) return;
    requested_ = true;
    session.requestScreenshot(run_.screenshot, [&engine](const std::string& error) {
      if (!error.empty()) engine.log().error("screenshot failed: " + error);
    });
  }

 private:
  const WindowRunOptions& run_;
  bool requested_ = false;
};

// In a window the player's web and store pages open with the desktop's own opener; headless runs record them.
EngineSettings windowSettings(const CommandLine& options) {
  EngineSettings settings = engineSettings(options);
  settings.useDesktopOpener = true;
  return settings;
}

}  // namespace

int runWindow(const CommandLine& options, const WindowRunOptions& run) {
  Engine engine(windowSettings(options));
  engine.scenes().readAhead(options.scene);  // parsed on another thread while the game is prepared and the window opens
  prepareGame(engine, options);
  std::unique_ptr<WindowSession> session;
  try {
    session = std::make_unique<WindowSession>(engine, run.window);
  } catch (const platform::WindowError& error) {
    std::fprintf(stderr, "curbside: %s\n", error.what());
    return 3;
  }
  ScriptedRun script(engine, options.showPlan);
  addScreenshotCommand(script.language(), *session);
  if (!script.load(options)) return 2;
  if (!loadStartScene(engine, options)) return 1;

  engine.log().info("Window run of '" + engine.scenes().active().name() + "'; data folder " +
                    engine.settings().dataDir.string());
  TimedScreenshot screenshot(run);
  const QuitSignals signals;  // after the window opened: the video layer sets handlers of its own
  while (!engine.app().quitRequested() && !signals.received() &&
         (!options.seconds || engine.clock().time() < *options.seconds)) {
    if (!session->readEvents() || !script.beforeFrame()) break;
    engine.frame(session->pace());
    script.afterFrame();
    screenshot.check(engine, *session);
    session->draw();
    session->playSound();
  }
  reportQuitSignal(engine.log(), signals);
  const int verdict = script.verdict();
  engine.quit();
  return verdict;
}

}  // namespace curbside::app
