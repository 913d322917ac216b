#pragma once

#include <SDL_scancode.h>

#include <optional>

#include "engine/core/input.h"

namespace curbside::platform {

// The engine's key for a physical key of the keyboard (by position, so WASD stays WASD on any layout); nothing
// for keys the game does not know.
std::optional<Key> keyFor(SDL_Scancode scancode);

}  // namespace curbside::platform
