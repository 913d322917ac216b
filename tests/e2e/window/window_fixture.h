#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "app/register_all_types.h"
#include "app/window/window_session.h"
#include "app/window_runtime.h"
#include "e2e/window/png_probe.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "support/temp_folder.h"

namespace curbside::test {

// A window on a fresh engine over the test data of this folder (assets/ of its own, a data folder in a temporary
// folder), driven frame by frame as the window runtime does, with the player's input pushed as SDL events.
class WindowFixture : public ::testing::Test {
 protected:
  WindowFixture() {
    EngineSettings settings;
    settings.assetsDir = CURBSIDE_WINDOW_TEST_DATA;
    settings.dataDir = folder.path() / "data";
    settings.echoLog = false;
    engine = std::make_unique<Engine>(settings);
    app::registerAllTypes(engine->types());
    session = std::make_unique<app::WindowSession>(*engine, app::WindowOptions{true});
  }
  ~WindowFixture() override {
    session.reset();
    engine.reset();
  }

  void frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      session->readEvents();
      engine->frame(1.0 / 60.0);
      session->draw();
    }
  }

  // The picture of the next frame.
  PngProbe screenshot(const std::string& name) {
    const auto file = folder.path() / (name + ".png");
    std::string outcome = "not taken";
    session->requestScreenshot(file, [&outcome](const std::string& error) { outcome = error; });
    frames();
    EXPECT_EQ(outcome, "");
    return PngProbe(file);
  }

  void moveMouse(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
  }
  void mouseButton(int x, int y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
  void key(SDL_Scancode scancode, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
  }

  TempFolder folder;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<app::WindowSession> session;
};

// A window run as fast as the machine goes, as a headless run plays: at the headless step, none waited for, one
// frame in six drawn (and every frame a screenshot waits for). Menus that hold a panel for seconds of game time
// then cost frames, not seconds.
inline app::WindowRunOptions uncappedRun() {
  app::WindowRunOptions run;
  run.window = {.uncapped = true, .fixedStep = 1.0 / 60.0, .drawEvery = 6};
  return run;
}

// Loose colour classes for sampled pixels: the checks must hold on any GL that draws the scene right.
inline bool orange(glm::vec3 c) { return c.r > 0.75f && c.g > 0.35f && c.g < 0.75f && c.b < 0.35f; }
inline bool red(glm::vec3 c) { return c.r > 0.5f && c.g < 0.25f && c.b < 0.25f; }
inline float brightness(glm::vec3 c) { return (c.r + c.g + c.b) / 3.f; }

}  // namespace curbside::test
