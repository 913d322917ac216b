#pragma once

union SDL_Event;

namespace curbside::platform {

class Window;

// Dear ImGui's context with its SDL and OpenGL 3 backends, for the window's lifetime. Fonts added between
// construction and the first beginFrame() are built into the atlas. No settings file is written.
class ImGuiLayer {
 public:
  explicit ImGuiLayer(Window& window);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  void processEvent(const SDL_Event& event);
  void beginFrame();
  // Draws everything issued since beginFrame() over the current framebuffer.
  void endFrame();
};

}  // namespace curbside::platform
