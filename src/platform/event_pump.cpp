/*
 * On each call pump() drains the SDL queue, then samples the controller, and returns what the
 * window was asked to do. Keyboard and controller both go through keys_, which merges them before
 * they reach input_; mouse events go straight to input_, and motion and the left button also to
 * pointer_. The controller is opened or replaced by openGamepad, from the constructor and on
 * device events, while its sticks and buttons are polled rather than read from events.
 */
#include "platform/event_pump.h"

#include <SDL.h>

#include "engine/core/input.h"
#include "engine/ui/pointer_input.h"
#include "platform/gamepad_keys.h"
#include "platform/key_map.h"

namespace curbside::platform {

namespace {
// SDL axes run from -32768 to 32767, so 32767 becomes 1 and full left lands a hair below -1.
constexpr float kAxisScale = 1.f / 32767.f;

int engineButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      // Marks a button the engine has no number for; readMouseButton drops it.
      return -1;
  }
}
}  // namespace

EventPump::EventPump(Input& input, PointerInput& pointer, std::function<void(const SDL_Event&)> observer)
    : input_(input), pointer_(pointer), observer_(std::move(observer)), keys_(input) {
  openGamepad();
}

EventPump::~EventPump() {
  if (gamepad_) SDL_GameControllerClose(gamepad_);
}

WindowRequests EventPump::pump() {
  WindowRequests requests;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (observer_) observer_(event);
    read(event, requests);
  }
  // After the queue, so a controller added or removed this frame is already dealt with.
  readGamepad();
  return requests;
}

void EventPump::read(const SDL_Event& event, WindowRequests& requests) {
  switch (event.type) {
    case SDL_QUIT:
      requests.quit = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      readKey(event, requests);
      break;
    case SDL_MOUSEMOTION:
      pointer_.position = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
      input_.setMousePosition(pointer_.position);
      // SDL's y grows downwards, so it is negated: 20 points up is a yrel of -20 and moves the
      // axis by +2.
      input_.moveMouse(static_cast<float>(event.motion.xrel) * kMouseAxisPerPoint,
                       -static_cast<float>(event.motion.yrel) * kMouseAxisPerPoint);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      readMouseButton(event);
      break;
    case SDL_MOUSEWHEEL:
      input_.scroll(static_cast<float>(event.wheel.y));
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      openGamepad();
      break;
    default:
      break;
  }
}

void EventPump::readKey(const SDL_Event& event, WindowRequests& requests) {
  const bool down = event.type == SDL_KEYDOWN;
  // Without the repeat test, holding F11 would keep asking for the toggle.
  if (down && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) requests.toggleFullscreen = true;
  if (const std::optional<Key> key = keyFor(event.key.keysym.scancode)) keys_.keyboard(*key, down);
}

void EventPump::readMouseButton(const SDL_Event& event) {
  const int button = engineButton(event.button.button);
  if (button < 0) return;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  down ? input_.pressMouse(button) : input_.releaseMouse(button);
  if (button != 0) return;
  // Set before press() so that a click lands where it happened, even with no motion event ahead of
  // it.
  pointer_.position = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
  input_.setMousePosition(pointer_.position);
  down ? pointer_.press() : pointer_.release();
}

// The first controller that is plugged in; when it goes, the next one, if any.
void EventPump::openGamepad() {
  // Plugging in a second controller leaves the first in use.
  if (gamepad_ && SDL_GameControllerGetAttached(gamepad_)) return;
  if (gamepad_) SDL_GameControllerClose(gamepad_);
  gamepad_ = nullptr;
  for (int i = 0; i < SDL_NumJoysticks() && !gamepad_; ++i) {
    if (SDL_IsGameController(i)) gamepad_ = SDL_GameControllerOpen(i);
  }
  // Releases what the lost controller held; readGamepad returns early without one and would not do
  // it.
  if (!gamepad_) keys_.gamepad({});
}

void EventPump::readGamepad() {
  if (!gamepad_) return;
  const auto axis = [&](SDL_GameControllerAxis which) {
    return static_cast<float>(SDL_GameControllerGetAxis(gamepad_, which)) * kAxisScale;
  };
  const auto button = [&](SDL_GameControllerButton which) { return SDL_GameControllerGetButton(gamepad_, which) != 0; };
  GamepadReading reading;
  reading.leftStickX = axis(SDL_CONTROLLER_AXIS_LEFTX);
  reading.leftTrigger = axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT);
  reading.rightTrigger = axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  reading.back = button(SDL_CONTROLLER_BUTTON_B) || button(SDL_CONTROLLER_BUTTON_BACK);
  reading.leftShoulder = button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  reading.rightShoulder = button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  reading.x = button(SDL_CONTROLLER_BUTTON_X);
  reading.y = button(SDL_CONTROLLER_BUTTON_Y);
  keys_.gamepad(keysHeldBy(reading));
}

}  // namespace curbside::platform
