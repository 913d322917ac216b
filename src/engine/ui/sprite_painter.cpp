/*
 * Draws the UI's pictures as ImGui shapes instead of loading image files. paintSprite wraps the
 * draw list and the shape in a Canvas, looks the name up in kPainters and runs the painter found,
 * or plain when there is none. Painters place their parts by fractions of the rectangle, so a
 * picture stretches with it, and take their colours through Canvas::colour, so the tint reaches
 * every part. Within a painter the order of calls is the stacking order: what is added later
 * covers what came before.
 */
#include "engine/ui/sprite_painter.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace curbside {

namespace {

// What a painter draws on: the target list together with the rectangle, tint, turn and scale of
// one sprite. It holds references only, so it must not outlive the paintSprite call that made it.
struct Canvas {
  ImDrawList& list;
  const SpriteShape& shape;

  ImVec2 min() const { return {shape.min.x, shape.min.y}; }
  ImVec2 max() const { return {shape.max.x, shape.max.y}; }
  float width() const { return shape.max.x - shape.min.x; }
  float height() const { return shape.max.y - shape.min.y; }
  // The shorter side. Radii, roundings and most line widths are shares of it, so circles stay
  // round and fit inside a rectangle that is not square.
  float least() const { return std::min(width(), height()); }
  ImVec2 centre() const { return {(shape.min.x + shape.max.x) * 0.5f, (shape.min.y + shape.max.y) * 0.5f}; }
  // A point at fractions of the rectangle.
  ImVec2 at(float u, float v) const { return {shape.min.x + u * width(), shape.min.y + v * height()}; }
  ImU32 colour(float r, float g, float b, float a = 1.f) const {
    // The tint multiplies alpha as well: a panel's 0.94 under a tint of alpha 0.5 is drawn at
    // 0.47. White parts therefore take on exactly the tint's colour.
    const glm::vec4 c = glm::vec4(r, g, b, a) * shape.tint;
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a});
  }
  // A point on a circle about the centre, at `degrees` clockwise from straight up, turned with the shape.
  ImVec2 around(float degrees, float radius) const {
    const float angle = glm::radians(degrees + shape.angleDegrees);
    const ImVec2 c = centre();
    // Sine goes with x and cosine is subtracted from y because y grows downward: 0 degrees is
    // straight up and 90 is to the right. With the shape turned by 90, a point asked for at 0
    // lands on the right.
    return {c.x + radius * std::sin(angle), c.y - radius * std::cos(angle)};
  }
};

void roundedBox(const Canvas& c, ImU32 fill, float roundingShare) {
  // The rounding follows the shorter side: a share of 0.12 on a 100 by 50 box gives corners of 6
  // points.
  c.list.AddRectFilled(c.min(), c.max(), fill, c.least() * roundingShare);
}

// White times the tint is the tint itself. This is also the fallback for names that have no
// painter.
void plain(const Canvas& c) { roundedBox(c, c.colour(1.f, 1.f, 1.f), 0.12f); }

void button(const Canvas& c) {
  const float rounding = c.least() * 0.28f;
  c.list.AddRectFilled(c.min(), c.max(), c.colour(0.96f, 0.55f, 0.12f), rounding);
  // A faint white sheen over the upper half, inset a little from the edges. It goes between the
  // fill and the border so that the border stays clear of it.
  c.list.AddRectFilled(c.at(0.03f, 0.06f), c.at(0.97f, 0.5f), c.colour(1.f, 1.f, 1.f, 0.18f), rounding);
  // The border is 4% of the height but at least one point, so it does not fade on small buttons: a
  // height of 20 would give 0.8 and is raised to 1.
  c.list.AddRect(c.min(), c.max(), c.colour(0.55f, 0.25f, 0.02f), rounding, 0, std::max(1.f, c.height() * 0.04f));
}

void panel(const Canvas& c) {
  // Corners grow with the panel only up to 14 reference pixels. At scale 2 a shorter side of 400
  // gives 20 points, while 800 would give 40 and is held at 28.
  const float rounding = std::min(c.least() * 0.05f, 14.f * c.shape.scale);
  c.list.AddRectFilled(c.min(), c.max(), c.colour(0.1f, 0.12f, 0.17f, 0.94f), rounding);
  c.list.AddRect(c.min(), c.max(), c.colour(1.f, 1.f, 1.f, 0.18f), rounding, 0, 2.f * c.shape.scale);
}

void menuBackground(const Canvas& c) {
  const ImU32 sky = c.colour(0.27f, 0.56f, 0.86f), horizon = c.colour(0.62f, 0.8f, 0.93f);
  // ImGui takes the corner colours clockwise from the upper left, so equal pairs make a gradient
  // that runs from top to bottom.
  c.list.AddRectFilledMultiColor(c.min(), c.at(1.f, 0.62f), sky, sky, horizon, horizon);
  c.list.AddRectFilled(c.at(0.f, 0.62f), c.max(), c.colour(0.2f, 0.45f, 0.2f));
  // The road: narrow at the horizon (0.42 to 0.58) and wide at the bottom edge (0.1 to 0.9), which
  // gives the impression of depth.
  c.list.AddQuadFilled(c.at(0.42f, 0.62f), c.at(0.58f, 0.62f), c.at(0.9f, 1.f), c.at(0.1f, 1.f),
                       c.colour(0.22f, 0.22f, 0.24f));
  // Four centre-line dashes, starting at 0.66, 0.75, 0.84 and 0.93. The last ends at 0.97, so none
  // runs past the bottom edge.
  for (float v = 0.66f; v < 1.f; v += 0.09f) {
    c.list.AddRectFilled(c.at(0.497f, v), c.at(0.503f, v + 0.04f), c.colour(0.95f, 0.95f, 0.85f));
  }
}

void coin(const Canvas& c) {
  const float radius = c.least() * 0.5f;
  c.list.AddCircleFilled(c.centre(), radius, c.colour(0.85f, 0.62f, 0.08f), 32);
  c.list.AddCircleFilled(c.centre(), radius * 0.8f, c.colour(1.f, 0.82f, 0.2f), 32);
  // An inner ring in the rim's colour, drawn last so that it shows on the lighter face.
  c.list.AddCircle(c.centre(), radius * 0.55f, c.colour(0.85f, 0.62f, 0.08f), 32, radius * 0.1f);
}

void coins(const Canvas& c, int count) {
  const float radius = c.least() * 0.3f;
  for (int i = 0; i < count; ++i) {
    // Centres the row around the middle and raises each coin above the one before. For three coins
    // u is 0.32, 0.5 and 0.68 while v is 0.62, 0.5 and 0.38; a single coin sits at 0.5, 0.62.
    const ImVec2 centre = c.at(0.5f + 0.18f * static_cast<float>(i - (count - 1) * 0.5f), 0.62f - 0.12f * i);
    c.list.AddCircleFilled(centre, radius, c.colour(0.85f, 0.62f, 0.08f), 24);
    c.list.AddCircleFilled(centre, radius * 0.78f, c.colour(1.f, 0.82f, 0.2f), 24);
  }
}

void lock(const Canvas& c) {
  const float thickness = c.least() * 0.1f;
  // With y pointing down, the arc from pi to two pi passes over the top, from the left end to the
  // right: the shackle's bow.
  c.list.PathArcTo(c.at(0.5f, 0.42f), c.least() * 0.24f, glm::pi<float>(), 2.f * glm::pi<float>(), 16);
  c.list.PathStroke(c.colour(0.75f, 0.75f, 0.78f), 0, thickness);
  // The shackle's legs run down to 0.5, below the body's top at 0.48. The body is drawn after them
  // and hides their ends.
  c.list.AddLine(c.at(0.26f, 0.42f), c.at(0.26f, 0.5f), c.colour(0.75f, 0.75f, 0.78f), thickness);
  c.list.AddLine(c.at(0.74f, 0.42f), c.at(0.74f, 0.5f), c.colour(0.75f, 0.75f, 0.78f), thickness);
  c.list.AddRectFilled(c.at(0.18f, 0.48f), c.at(0.82f, 0.92f), c.colour(0.95f, 0.75f, 0.2f), c.least() * 0.08f);
  c.list.AddCircleFilled(c.at(0.5f, 0.66f), c.least() * 0.07f, c.colour(0.3f, 0.2f, 0.05f));
}

void tick(const Canvas& c) {
  c.list.AddCircleFilled(c.centre(), c.least() * 0.5f, c.colour(0.18f, 0.7f, 0.3f), 32);
  // A short stroke down and a longer one up; the polyline is left open, so its ends are not
  // joined.
  const ImVec2 points[] = {c.at(0.27f, 0.52f), c.at(0.44f, 0.68f), c.at(0.74f, 0.34f)};
  c.list.AddPolyline(points, 3, c.colour(1.f, 1.f, 1.f), 0, c.least() * 0.1f);
}

void levelTile(const Canvas& c) { roundedBox(c, c.colour(0.2f, 0.45f, 0.85f), 0.16f); }

void rewardTile(const Canvas& c) { roundedBox(c, c.colour(0.36f, 0.26f, 0.62f), 0.14f); }

void rewardGlow(const Canvas& c) {
  // Only an outline, so a tile beneath stays visible. Its rounding share of 0.14 is the same as
  // rewardTile's, which lets the two corners line up.
  c.list.AddRect(c.min(), c.max(), c.colour(1.f, 0.85f, 0.2f, 0.85f), c.least() * 0.14f, 0, c.least() * 0.06f);
}

void chest(const Canvas& c) {
  c.list.AddRectFilled(c.at(0.12f, 0.3f), c.at(0.88f, 0.9f), c.colour(0.55f, 0.32f, 0.12f), c.least() * 0.06f);
  c.list.AddRectFilled(c.at(0.12f, 0.3f), c.at(0.88f, 0.45f), c.colour(0.7f, 0.42f, 0.16f), c.least() * 0.06f);
  // The clasp band comes last because it crosses both the body and the lid.
  c.list.AddRectFilled(c.at(0.44f, 0.3f), c.at(0.56f, 0.9f), c.colour(1.f, 0.8f, 0.2f));
}

void heart(const Canvas& c) {
  const ImU32 red = c.colour(0.9f, 0.12f, 0.18f);
  const float radius = c.least() * 0.26f;
  c.list.AddCircleFilled(c.at(0.3f, 0.36f), radius, red, 24);
  c.list.AddCircleFilled(c.at(0.7f, 0.36f), radius, red, 24);
  // The triangle's top edge lies below the circles' centres (0.44 against 0.36), so the notch
  // between the two lobes stays open.
  c.list.AddTriangleFilled(c.at(0.06f, 0.44f), c.at(0.94f, 0.44f), c.at(0.5f, 0.92f), red);
}

void wheel(const Canvas& c) {
  const float radius = c.least() * 0.5f;
  const ImU32 rim = c.colour(0.15f, 0.15f, 0.17f), spoke = c.colour(0.3f, 0.3f, 0.33f);
  // Spokes to the right, the left and straight down, none upward. They end at 0.85 of the radius,
  // beneath the rim drawn next, which covers 0.75 to 0.97; the hub then covers the point where
  // they meet.
  for (float degrees : {90.f, 270.f, 180.f})
    c.list.AddLine(c.centre(), c.around(degrees, radius * 0.85f), spoke, radius * 0.16f);
  c.list.AddCircle(c.centre(), radius * 0.86f, rim, 48, radius * 0.22f);
  c.list.AddCircleFilled(c.centre(), radius * 0.24f, rim, 24);
  // A marker at the top of the rim shows how far the wheel is turned.
  c.list.AddCircleFilled(c.around(0.f, radius * 0.86f), radius * 0.1f, c.colour(0.95f, 0.55f, 0.12f), 12);
}

void wheelIcon(const Canvas& c) {
  // The ring's line reaches 1.1 times this radius, about 0.4 of the shorter side from the centre,
  // which leaves a margin around the icon.
  const float radius = c.least() * 0.36f;
  const ImU32 white = c.colour(1.f, 1.f, 1.f);
  c.list.AddCircle(c.centre(), radius, white, 32, radius * 0.2f);
  // The spokes go through around, so the icon turns with angleDegrees just as the large wheel
  // does.
  for (float degrees : {90.f, 270.f, 180.f})
    c.list.AddLine(c.centre(), c.around(degrees, radius), white, radius * 0.16f);
}

void touchIcon(const Canvas& c) {
  const ImU32 white = c.colour(1.f, 1.f, 1.f);
  // Two arrowheads pointing outward, left and right, with a gap between them from 0.42 to 0.58.
  c.list.AddTriangleFilled(c.at(0.1f, 0.5f), c.at(0.42f, 0.25f), c.at(0.42f, 0.75f), white);
  c.list.AddTriangleFilled(c.at(0.9f, 0.5f), c.at(0.58f, 0.25f), c.at(0.58f, 0.75f), white);
}

void pedal(const Canvas& c) {
  roundedBox(c, c.colour(0.22f, 0.23f, 0.26f), 0.12f);
  // Five ribs, starting at 0.2, 0.35, 0.5, 0.65 and 0.8; the last one ends at 0.86.
  for (float v = 0.2f; v < 0.85f; v += 0.15f) {
    c.list.AddRectFilled(c.at(0.18f, v), c.at(0.82f, v + 0.06f), c.colour(0.45f, 0.46f, 0.5f), c.least() * 0.03f);
  }
}

// The driving display's controls: dark keys that white labels stand out on.
void darkKey(const Canvas& c) {
  const float rounding = c.least() * 0.2f;
  // The fill is slightly translucent, so what lies behind the key shows through faintly.
  c.list.AddRectFilled(c.min(), c.max(), c.colour(0.14f, 0.15f, 0.18f, 0.88f), rounding);
  c.list.AddRect(c.min(), c.max(), c.colour(1.f, 1.f, 1.f, 0.3f), rounding, 0, 2.f * c.shape.scale);
}

// A dark key with a filled arrow pointing left (-1) or right (+1), in `r`, `g`, `b`.
void arrowKey(const Canvas& c, float side, float r, float g, float b) {
  // The key goes first, since its fill would otherwise cover the arrow.
  darkKey(c);
  // `side` mirrors the arrow about the middle: +1 puts the tip at 0.8 and the back at 0.35, -1
  // puts them at 0.2 and 0.65.
  const float tip = 0.5f + side * 0.3f, back = 0.5f - side * 0.15f;
  c.list.AddTriangleFilled(c.at(tip, 0.5f), c.at(back, 0.22f), c.at(back, 0.78f), c.colour(r, g, b, 0.9f));
}

void hazard(const Canvas& c) {
  darkKey(c);
  c.list.AddTriangle(c.at(0.5f, 0.14f), c.at(0.82f, 0.82f), c.at(0.18f, 0.82f), c.colour(0.95f, 0.2f, 0.15f),
                     0.08f * c.least());
}

void roundKey(const Canvas& c, float r, float g, float b) {
  c.list.AddRectFilled(c.min(), c.max(), c.colour(r, g, b), c.least() * 0.3f);
  // The outline uses the same rounding as the fill so that it follows the key's edge.
  c.list.AddRect(c.min(), c.max(), c.colour(1.f, 1.f, 1.f, 0.5f), c.least() * 0.3f, 0, 2.f * c.shape.scale);
}

// A lit indicator: a bright green arrow pointing left (-1) or right (+1) on a dark round, as on a dashboard.
void indicatorLamp(const Canvas& c, float side) {
  c.list.AddCircleFilled(c.centre(), c.least() * 0.5f, c.colour(0.08f, 0.1f, 0.08f, 0.85f), 24);
  // Arrowhead and shaft are mirrored by `side`: +1 gives tip 0.84, back 0.44 and tail 0.18; -1
  // gives 0.16, 0.56 and 0.82.
  const float tip = 0.5f + side * 0.34f, back = 0.5f - side * 0.06f, tail = 0.5f - side * 0.32f;
  const ImU32 green = c.colour(0.35f, 1.f, 0.4f);
  c.list.AddTriangleFilled(c.at(tip, 0.5f), c.at(back, 0.2f), c.at(back, 0.8f), green);
  // The back lies right of the tail on a right arrow and left of it on a left arrow. Ordering the
  // two keeps the rectangle's first corner the upper left one.
  c.list.AddRectFilled(c.at(std::min(back, tail), 0.38f), c.at(std::max(back, tail), 0.62f), green);
}

// Dark keys with a red recording dot, and with a play-back triangle, at their left so a label fits beside.
void recordKey(const Canvas& c) {
  darkKey(c);
  // The place follows the width but the radius follows the shorter side, so the dot stays round on
  // a wide key.
  c.list.AddCircleFilled(c.at(0.16f, 0.5f), c.least() * 0.12f, c.colour(0.95f, 0.2f, 0.2f), 16);
}

void replayKey(const Canvas& c) {
  darkKey(c);
  c.list.AddTriangleFilled(c.at(0.06f, 0.32f), c.at(0.06f, 0.68f), c.at(0.16f, 0.5f), c.colour(0.35f, 0.8f, 1.f));
}

// Red fading in from every edge toward the middle: the display's answer to a hit.
void hitFlash(const Canvas& c) {
  // Both colours share the same red and differ only in alpha. Fading to a transparent black
  // instead would darken the red on its way to the middle.
  const ImU32 edge = c.colour(0.95f, 0.1f, 0.08f, 0.75f), clear = c.colour(0.95f, 0.1f, 0.08f, 0.f);
  const float band = c.least() * 0.16f;
  const ImVec2 lo = c.min(), hi = c.max();
  // Corner colours go clockwise from the upper left, and each strip has `edge` on its outer side.
  // The four strips overlap in the corners, which makes the red stronger there.
  c.list.AddRectFilledMultiColor(lo, {hi.x, lo.y + band}, edge, edge, clear, clear);
  c.list.AddRectFilledMultiColor({lo.x, hi.y - band}, hi, clear, clear, edge, edge);
  c.list.AddRectFilledMultiColor(lo, {lo.x + band, hi.y}, edge, clear, clear, edge);
  c.list.AddRectFilledMultiColor({hi.x - band, lo.y}, hi, clear, edge, edge, clear);
}

// The glow around the gear the player should pick next.
void gearHint(const Canvas& c) {
  const float rounding = c.least() * 0.24f;
  // A translucent fill lets the gear beneath show through, while the opaque border marks its
  // outline.
  c.list.AddRectFilled(c.min(), c.max(), c.colour(1.f, 0.82f, 0.15f, 0.35f), rounding);
  c.list.AddRect(c.min(), c.max(), c.colour(1.f, 0.85f, 0.2f), rounding, 0, c.least() * 0.08f);
}

void lamp(const Canvas& c) { c.list.AddCircleFilled(c.centre(), c.least() * 0.5f, c.colour(0.3f, 0.95f, 0.35f), 20); }

using Painter = void (*)(const Canvas&);

// Maps sprite names to painters. Several names may share one, as the pedals do. A painter that
// needs more than the canvas is wrapped in a lambda fixing its other arguments; the lambda must
// capture nothing, or it would not convert to the Painter pointer.
const std::array<std::pair<std::string_view, Painter>, 42> kPainters{{
    {"button", button},
    {"panel", panel},
    {"menu_background", menuBackground},
    {"coin", coin},
    {"lock", lock},
    {"tick", tick},
    {"level_tile", levelTile},
    {"reward_tile", rewardTile},
    {"reward_due_glow", rewardGlow},
    {"reward_chest", chest},
    {"reward_coins_small", [](const Canvas& c) { coins(c, 1); }},
    {"reward_coins_medium", [](const Canvas& c) { coins(c, 2); }},
    {"reward_coins_large", [](const Canvas& c) { coins(c, 3); }},
    {"heart", heart},
    {"steering_wheel", wheel},
    {"steering_wheel_icon", wheelIcon},
    {"touch_buttons_icon", touchIcon},
    {"pedal", pedal},
    {"pedal_gas", pedal},
    {"pedal_brake", pedal},
    {"pedal_reverse", pedal},
    {"pause", darkKey},
    {"gear_park", darkKey},
    {"gear_drive", darkKey},
    {"gear_reverse", darkKey},
    {"lights", darkKey},
    {"camera_view", darkKey},
    {"gear_lit", lamp},
    {"gear_hint", gearHint},
    {"record", recordKey},
    {"hit_flash", hitFlash},
    {"replay", replayKey},
    {"indicator_lamp_left", [](const Canvas& c) { indicatorLamp(c, -1.f); }},
    {"indicator_lamp_right", [](const Canvas& c) { indicatorLamp(c, 1.f); }},
    {"hazard", hazard},
    {"indicator_left", [](const Canvas& c) { arrowKey(c, -1.f, 0.3f, 0.95f, 0.35f); }},
    {"indicator_right", [](const Canvas& c) { arrowKey(c, 1.f, 0.3f, 0.95f, 0.35f); }},
    {"steer_left", [](const Canvas& c) { arrowKey(c, -1.f, 1.f, 1.f, 1.f); }},
    {"steer_right", [](const Canvas& c) { arrowKey(c, 1.f, 1.f, 1.f, 1.f); }},
    {"seat_belt", [](const Canvas& c) { roundKey(c, 0.8f, 0.2f, 0.18f); }},
    {"engine_start", [](const Canvas& c) { roundKey(c, 0.15f, 0.6f, 0.25f); }},
}};

// Searches the table from the start for an exact match, case included. nullptr tells paintSprite
// to draw the plain shape.
Painter painterFor(std::string_view sprite) {
  for (const auto& [name, painter] : kPainters) {
    if (name == sprite) return painter;
  }
  return nullptr;
}

}  // namespace

void paintSprite(ImDrawList& list, std::string_view sprite, const SpriteShape& shape) {
  const Canvas canvas{list, shape};
  const Painter painter = painterFor(sprite);
  painter ? painter(canvas) : plain(canvas);
}

}  // namespace curbside
