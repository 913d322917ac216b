/*
 * Runs one window on an engine, frame by frame: events go into the engine's input, the pacer gives
 * the seconds the frame stands for, and a drawn frame passes through world, UI, ads, screenshots
 * and swap. The UI drawer calls back into the session for textures and sprite pictures, and the
 * event pump hands it each event for ImGui. Those callbacks hold `this`, so a session has to stay
 * at one address for its whole life.
 */
#include "app/window/window_session.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/preferences_store.h"
#include "engine/ui/canvas_fit.h"
#include "engine/ui/image.h"
#include "game/state/player_settings.h"
#include "platform/screenshot.h"

namespace curbside::app {

namespace {
platform::WindowSettings windowSettings(const WindowOptions& options) {
  platform::WindowSettings settings;
  settings.vsync = !options.uncapped;
  return settings;
}

double frameCap(const platform::Window& window, const WindowOptions& options) {
  // Seconds per frame: a 60 Hz display gives 1/60, about 0.0167, and 0 stands for no cap.
  return options.uncapped ? 0.0 : 1.0 / window.refreshRate();
}
}  // namespace

// Members are built in the order the header declares them, not the order written here. The window
// comes first because the GL users after it need its context, and it is destroyed after them;
// `sprites_` precedes `ui_` and `pointer_` precedes `events_`, which use them.
WindowSession::WindowSession(Engine& engine, const WindowOptions& options)
    : engine_(engine),
      window_(windowSettings(options)),
      imgui_(window_),
      textures_(engine.log()),
      models_(engine.settings().assetsDir, engine.log()),
      renderer_(textures_, models_),
      ui_([this](const Image& image) { return imageTexture(image); },
          [this](ImDrawList& list, std::string_view sprite, const SpriteShape& shape) {
            sprites_.draw(list, sprite, shape);
          }),
      sound_(engine.log(), synthesiseClips()),
      events_(engine.input(), pointer_, [this](const SDL_Event& event) { imgui_.processEvent(event); }),
      pacer_(frameCap(window_, options)),
      fixedStep_(options.fixedStep),
      drawEvery_(options.drawEvery) {}

double WindowSession::pace() {
  // Asked for even with a fixed step, so the frame cap still applies; only the returned time is
  // replaced.
  const double real = pacer_.nextFrame();
  return fixedStep_ > 0.0 ? fixedStep_ : real;
}

bool WindowSession::readEvents() {
  // Cleared before the pump, so the edges it records last until the next call.
  pointer_.clearEdges();
  const platform::WindowRequests requests = events_.pump();
  followFullscreen(requests.toggleFullscreen);
  return !requests.quit;
}

// The settings' fullscreen entry and F11 are one switch: F11 flips the entry, and the window follows the entry.
void WindowSession::followFullscreen(bool toggled) {
  PreferencesStore& preferences = engine_.preferences();
  // A setting that was never stored reads 0, which is windowed.
  bool wanted = preferences.getInt(game::PlayerSettings::kFullscreen, 0) == 1;
  if (toggled) {
    wanted = !wanted;
    preferences.setInt(game::PlayerSettings::kFullscreen, wanted ? 1 : 0);
  }
  // Applied on every call, not just after a toggle, so a change made through the settings reaches
  // the window as well.
  window_.setFullscreen(wanted);
}

void WindowSession::draw() {
  // With `drawEvery_` 3 the count goes 1, 2 and returns, then 3 draws and starts again. A waiting
  // screenshot draws at once and also restarts the count.
  if (++framesSinceDrawn_ < drawEvery_ && screenshots_.empty()) return;
  framesSinceDrawn_ = 0;
  const glm::vec2 size = window_.size();
  renderer_.draw(engine_, window_.drawableSize());
  imgui_.beginFrame();
  const CanvasFit fit = CanvasFit::forWindow(size);
  // Settled before the UI is drawn, since the ads are drawn after it and the UI has to know
  // whether the pointer is theirs.
  const bool adsTakePointer = ads_.takesPointer(engine_, fit.toReference(pointer_.position));
  ui_.draw(engine_, size, pointer_, adsTakePointer);
  ads_.draw(engine_, fit, size, pointer_, ui_.fonts());
  imgui_.endFrame();
  sprites_.endFrame();  // after the frame's quads are drawn from the pictures
  // Has to come before the swap, after which the back buffer's contents are undefined.
  takeScreenshots();
  window_.swap();
}

void WindowSession::playSound() { sound_.update(AudioSystem::of(engine_)); }

void WindowSession::requestScreenshot(std::filesystem::path file, ScreenshotDone done) {
  screenshots_.push_back({std::move(file), std::move(done)});
}

void WindowSession::takeScreenshots() {
  if (screenshots_.empty()) return;
  const platform::FramePixels pixels = platform::readBackBuffer(window_.drawableSize());
  // The list is emptied before any callback runs, so a callback may request another screenshot: it
  // joins the new list and waits for the next drawn frame.
  for (Screenshot& shot : std::exchange(screenshots_, {})) {
    std::string error;
    if (platform::writePng(shot.file, pixels, error)) engine_.log().info("Screenshot written to " + shot.file.string());
    if (shot.done) shot.done(error);
  }
}

// A picture made at run time, or the target of a camera of that name; else the sprite is painted.
std::optional<UiTexture> WindowSession::imageTexture(const Image& image) {
  // A runtime texture that is not found ends the search here; the sprite name is not tried in its
  // place.
  if (image.runtimeTexture != 0) {
    const GlTexture* texture = textures_.runtime(engine_, image.runtimeTexture);
    return texture ? std::optional<UiTexture>(UiTexture{texture->id(), false}) : std::nullopt;
  }
  if (const RenderTarget* target = textures_.findTarget(image.sprite)) return UiTexture{target->colourTexture(), true};
  return std::nullopt;
}

}  // namespace curbside::app
