#pragma once

#include <glm/glm.hpp>
#include <string_view>

struct ImDrawList;

namespace curbside {

// Where and how a sprite is drawn, in window points.
struct SpriteShape {
  glm::vec2 min;
  glm::vec2 max;
  glm::vec4 tint{1.f};       // multiplies the sprite's own colours
  float angleDegrees = 0.f;  // clockwise about the centre; the shapes that can turn (the steering wheel) use it
  float scale = 1.f;         // window points per reference pixel, for edges and corners of fixed size
};

// The game's UI pictures, drawn as shapes at any size so that no picture files are needed. The menus' "button",
// "panel", "menu_background", "coin", "lock", "tick", "level_tile", "reward_tile", "reward_due_glow",
// "reward_chest", "reward_coins_small", "reward_coins_medium", "reward_coins_large"; the driving display's "heart",
// "steering_wheel", "steering_wheel_icon", "touch_buttons_icon", "pedal", "pedal_gas", "pedal_brake",
// "pedal_reverse", "pause", "gear_park", "gear_drive", "gear_reverse", "gear_lit", "lights", "camera_view",
// "hazard", "indicator_left", "indicator_right", "steer_left", "steer_right", "seat_belt", "engine_start". Any other
// name, and no name, is a plain rounded rectangle in the tint, as an image without a picture shows.
void paintSprite(ImDrawList& list, std::string_view sprite, const SpriteShape& shape);

}  // namespace curbside
