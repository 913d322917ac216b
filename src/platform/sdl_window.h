#pragma once

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace curbside::platform {

// No window could be opened: no display, or no OpenGL 3.3 core context on it.
class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowSettings {
  std::string title = "Curbside";
  glm::ivec2 size{1280, 720};  // window points at the start; the player may resize it
  bool vsync = true;           // swap with the display's refresh; off runs frames as fast as they come
};

// The game's resizable window with its OpenGL 3.3 core context, current on the creating thread. SDL's video,
// events and game-controller parts live as long as the window; its audio part is never opened (sound is OpenAL's).
class Window {
 public:
  explicit Window(const WindowSettings& settings);  // throws WindowError
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }

  // In window points, the units of mouse positions.
  glm::ivec2 size() const;
  // In pixels, the units of the GL viewport; larger than size() on a high-density display.
  glm::ivec2 drawableSize() const;

  // Between a window and borderless full screen on its display.
  void toggleFullscreen();
  void setFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  // The display's refresh in Hz, 60 when the display does not say.
  int refreshRate() const;

  void swap();

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
};

}  // namespace curbside::platform
