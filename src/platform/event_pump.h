#pragma once

#include <functional>

#include "platform/held_keys.h"

union SDL_Event;
struct _SDL_GameController;

namespace curbside {
class Input;
struct PointerInput;
}  // namespace curbside

namespace curbside::platform {

// What the window asked for while events were read.
struct WindowRequests {
  bool quit = false;              // the close button, or the system's quit
  bool toggleFullscreen = false;  // F11
};

// Reads SDL's events once per frame into the engine's Input (keys, mouse buttons, motion, scroll) and the UI's
// pointer, and drives keys from the first game controller (see keysHeldBy). Touches arrive as the mouse, which SDL
// makes of them. Every event is also shown to `observer` (the UI layer), before it is read.
class EventPump {
 public:
  // Mouse motion in Input's axis units per window point.
  static constexpr float kMouseAxisPerPoint = 0.1f;

  EventPump(Input& input, PointerInput& pointer, std::function<void(const SDL_Event&)> observer);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  WindowRequests pump();

 private:
  void read(const SDL_Event& event, WindowRequests& requests);
  void readKey(const SDL_Event& event, WindowRequests& requests);
  void readMouseButton(const SDL_Event& event);
  void openGamepad();
  void readGamepad();

  Input& input_;
  PointerInput& pointer_;
  std::function<void(const SDL_Event&)> observer_;
  HeldKeys keys_;
  _SDL_GameController* gamepad_ = nullptr;
};

}  // namespace curbside::platform
