#pragma once

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/window/ad_overlay.h"
#include "app/window/sprite_pictures.h"
#include "engine/audio/openal_output.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/model_library.h"
#include "engine/render/texture_library.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/ui_drawer.h"
#include "platform/event_pump.h"
#include "platform/frame_pacer.h"
#include "platform/imgui_layer.h"
#include "platform/sdl_window.h"

namespace curbside {
class Engine;
}

namespace curbside::app {

struct WindowOptions {
  bool uncapped = false;  // frames as fast as they come instead of one per display refresh
  // Seconds of game time per frame whatever the frame took, 0 for real time: an uncapped run at a fixed step plays
  // as fast as the machine draws, as a headless run does (tests).
  double fixedStep = 0.0;
  // Frames per drawn frame: a run at a fixed step may draw only some, and always the ones a screenshot waits for.
  int drawEvery = 1;
};

// Called once a requested screenshot is written, or could not be: an empty error means it was written.
using ScreenshotDone = std::function<void(const std::string& error)>;

// A window on an engine: the window and its GL context, the UI layer, renderer, sound output and the ads on
// screen. The window runtime and the frame benchmark drive it between the engine's frames:
//
//   session.readEvents();            // step 1's input, before engine.frame()
//   engine.frame(session.pace());
//   session.draw();                  // step 9: world, UI, ads; due screenshots; swap
//   session.playSound();
class WindowSession {
 public:
  // Opens the window; throws platform::WindowError when there is no display or no OpenGL 3.3 on it.
  WindowSession(Engine& engine, const WindowOptions& options);

  // Reads the window's events into the engine's input. False once the player closed the window.
  bool readEvents();
  // Waits as the frame cap asks and returns the seconds the frame stands for: the real seconds since the last
  // frame, or the fixed step.
  double pace();
  // Draws the frame (one in `drawEvery`, and any a screenshot waits for).
  void draw();
  void playSound();

  const GlRenderer& renderer() const { return renderer_; }

  // Writes a PNG of the next drawn frame (taken before the swap) and then calls `done`.
  void requestScreenshot(std::filesystem::path file, ScreenshotDone done);

 private:
  struct Screenshot {
    std::filesystem::path file;
    ScreenshotDone done;
  };

  std::optional<UiTexture> imageTexture(const Image& image);
  void takeScreenshots();
  void followFullscreen(bool toggled);

  Engine& engine_;
  platform::Window window_;
  platform::ImGuiLayer imgui_;
  TextureLibrary textures_;
  ModelLibrary models_;
  GlRenderer renderer_;
  SpritePictures sprites_;
  UiDrawer ui_;
  AdOverlay ads_;
  OpenAlOutput sound_;
  PointerInput pointer_;
  platform::EventPump events_;
  platform::FramePacer pacer_;
  double fixedStep_;
  int drawEvery_;
  int framesSinceDrawn_ = 0;
  std::vector<Screenshot> screenshots_;
};

}  // namespace curbside::app
