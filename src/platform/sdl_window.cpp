#include "platform/sdl_window.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace curbside::platform {

namespace {
constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 360;
constexpr int kDefaultRefresh = 60;

[[noreturn]] void fail(const std::string& what) {
  const std::string reason = SDL_GetError();
  SDL_Quit();
  throw WindowError(what + ": " + reason);
}

// A software GL driver allocates and frees megabytes inside every draw call; with glibc's defaults each free at the
// top of the heap hands the memory back and the next draw asks for it again, dozens of brk calls a frame. Keeping
// that much spare at the top of the heap costs a few megabytes and takes the frame off the kernel's path.
void keepHeapForDrawing() {
#if defined(__GLIBC__)
  constexpr int kTrimThreshold = 64 << 20;  // free memory kept at the top before any goes back
  constexpr int kTopPad = 16 << 20;         // extra asked for whenever the heap grows
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  mallopt(M_TOP_PAD, kTopPad);
#endif
}

void requestContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}
}  // namespace

Window::Window(const WindowSettings& settings) {
  keepHeapForDrawing();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) fail("cannot start SDL's video");
  requestContext();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                             settings.size.y, flags);
  if (!window_) fail("cannot open a window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_DestroyWindow(window_);
    fail("cannot make an OpenGL 3.3 core context");
  }
  SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
  // A driver that ignores the interval (Xvfb's) is paced by the caller instead.
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

glm::ivec2 Window::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

void Window::toggleFullscreen() { setFullscreen(!fullscreen_); }

void Window::setFullscreen(bool fullscreen) {
  if (fullscreen == fullscreen_) return;
  fullscreen_ = fullscreen;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int Window::refreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return kDefaultRefresh;
  return mode.refresh_rate;
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace curbside::platform
