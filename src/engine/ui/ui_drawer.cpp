/*
 * Turns the widgets of the live canvases into ImGui draw commands. Each call to draw builds the
 * item list from the scene, lets the router settle hover and press state against that list, then
 * paints the items in list order, so the looks follow the pointer of the same frame. Layout and
 * pointer routing work in reference pixels; CanvasFit converts to window pixels when an item is
 * drawn. Within one item the picture goes first, then the slider, then the text, so a label lies
 * on its own background.
 */
#include "engine/ui/ui_drawer.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/slider.h"
#include "engine/ui/steering_wheel.h"
#include "engine/ui/text.h"
#include "engine/ui/text_lines.h"

namespace curbside {

namespace {

constexpr glm::vec4 kHoveredTint{1.12f, 1.12f, 1.12f, 1.f};
constexpr glm::vec4 kPressedTint{0.7f, 0.7f, 0.7f, 1.f};
// Greyed but opaque: a locked tile still reads as a tile, with its lock drawn clearly on it.
constexpr glm::vec4 kNotInteractableTint{0.45f, 0.45f, 0.5f, 1.f};

ImVec2 im(glm::vec2 v) { return {v.x, v.y}; }

// ImGui saturates each channel while packing, so a tint above 1 can't wrap round: 0.95 * 1.12 =
// 1.064 becomes 255.
ImU32 packed(glm::vec4 colour) { return ImGui::ColorConvertFloat4ToU32({colour.r, colour.g, colour.b, colour.a}); }

// The corners of the rectangle turned clockwise by `degrees` about its centre, from the top-left one on.
std::array<ImVec2, 4> turnedCorners(glm::vec2 min, glm::vec2 max, float degrees) {
  // Works on offsets from the centre. With y pointing down, a positive angle turns clockwise: at
  // 90 degrees the top-left offset (-20, -10) becomes (10, -20), the upper right.
  const glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
  const auto turn = [&](glm::vec2 p) { return im(centre + glm::vec2(p.x * c - p.y * s, p.x * s + p.y * c)); };
  return {turn({-half.x, -half.y}), turn({half.x, -half.y}), turn({half.x, half.y}), turn({-half.x, half.y})};
}

}  // namespace

UiDrawer::UiDrawer(ImageTextures textures, SpriteDrawer sprites)
    : textures_(std::move(textures)), sprites_(std::move(sprites)) {}

void UiDrawer::draw(Engine& engine, glm::vec2 windowSize, const PointerInput& pointer, bool pointerTaken) {
  const CanvasFit fit = CanvasFit::forWindow(windowSize);
  const std::vector<WidgetItem> items = layoutWidgets(engine);
  // Must run before any item is drawn, because tintOf reads the router's hovered and held objects.
  // The pointer is converted first, since the item areas are in reference pixels.
  router_.update(engine, items, fit.toReference(pointer.position), pointer, pointerTaken);
  // The background list lies behind every ImGui window, so ImGui's own windows stay on top of the
  // canvases.
  ImDrawList& list = *ImGui::GetBackgroundDrawList();
  for (const WidgetItem& item : items) drawItem(list, item, fit);
}

glm::vec4 UiDrawer::tintOf(const WidgetItem& item) const {
  const Button* button = item.button;
  if (!button) return glm::vec4(1.f);
  if (!button->interactable) return kNotInteractableTint;
  const bool pointerOn = router_.hovered() == item.object;
  // A button that reports itself held looks pressed wherever the pointer is; one held through the
  // router loses that look while the pointer is dragged off it.
  const bool pressed = button->held() || (router_.held() == item.object && pointerOn);
  if (pressed) return kPressedTint;
  // While some control is held, the others don't light up as the pointer passes over them.
  if (pointerOn && !router_.held()) return kHoveredTint;
  return glm::vec4(1.f);
}

void UiDrawer::drawItem(ImDrawList& list, const WidgetItem& item, const CanvasFit& fit) const {
  const glm::vec2 min = fit.toWindow(item.area.min), max = fit.toWindow(item.area.min + item.area.size);
  const glm::vec4 tint = tintOf(item);
  if (item.image || item.wheel) drawImage(list, item, min, max, fit.scale, tint);
  if (item.slider) drawSlider(list, item, min, max);
  if (item.text) drawText(list, item, min, max, fit.scale, tint);
}

void UiDrawer::drawImage(ImDrawList& list, const WidgetItem& item, glm::vec2 min, glm::vec2 max, float scale,
                         glm::vec4 tint) const {
  const float angle = item.wheel ? item.wheel->angle() : 0.f;
  // A wheel without a live image still shows, as the built-in sprite coloured by the tint alone.
  if (!item.image) {
    sprites_(list, "steering_wheel", {min, max, tint, angle, scale});
    return;
  }
  const Image& image = *item.image;
  const glm::vec4 colour = image.colour * tint;
  const bool partly = image.fillAmount() < 1.f;
  // A partial fill cuts the picture instead of squeezing it: 0.25 of a 200 pixel width shows the
  // left 50 pixels. The last argument intersects this clip with the one already set.
  if (partly) list.PushClipRect(im(min), im({min.x + (max.x - min.x) * image.fillAmount(), max.y}), true);
  // An empty std::function throws when called, so it is tested first; without a texture the sprite
  // is painted.
  if (const std::optional<UiTexture> texture = textures_ ? textures_(image) : std::nullopt) {
    // Flips swap texture coordinates, not corners: bottom-up rows give top = 1 and bottom = 0, and
    // mirroring does the same to left and right.
    const float top = texture->bottomUp ? 1.f : 0.f, bottom = 1.f - top;
    const float left = image.mirrored ? 1.f : 0.f, right = 1.f - left;
    const auto corners = turnedCorners(min, max, angle);
    const auto id = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture->id));  // NOLINT: ImGui's id
    list.AddImageQuad(id, corners[0], corners[1], corners[2], corners[3], {left, top}, {right, top}, {right, bottom},
                      {left, bottom}, packed(colour));
  } else {
    sprites_(list, image.sprite, {min, max, colour, angle, scale});
  }
  // Must match the push above; leaving the clip on the list would cut the items drawn later.
  if (partly) list.PopClipRect();
}

void UiDrawer::drawSlider(ImDrawList& list, const WidgetItem& item, glm::vec2 min, glm::vec2 max) const {
  const Slider& slider = *item.slider;
  const float range = slider.maxValue - slider.minValue;
  // An empty or reversed range would divide by zero or flip the share, so the knob rests at the
  // left end. With range 0 to 10, value 4 gives 0.4, or 80 pixels along a 200 pixel track.
  const float share = range > 0.f ? (slider.value() - slider.minValue) / range : 0.f;
  const float height = max.y - min.y, middle = (min.y + max.y) * 0.5f;
  const float x = min.x + share * (max.x - min.x);
  // Half the track's thickness, also used as its corner radius, which rounds the ends: a height of
  // 50 gives 8, so a track 16 thick.
  const float track = height * 0.16f;
  list.AddRectFilled(im({min.x, middle - track}), im({max.x, middle + track}), packed({0.2f, 0.22f, 0.26f, 1.f}),
                     track);
  list.AddRectFilled(im({min.x, middle - track}), im({x, middle + track}), packed({0.96f, 0.55f, 0.12f, 1.f}), track);
  list.AddCircleFilled(im({x, middle}), height * 0.42f, packed({0.95f, 0.95f, 0.95f, 1.f}), 24);
}

void UiDrawer::drawText(ImDrawList& list, const WidgetItem& item, glm::vec2 min, glm::vec2 max, float scale,
                        glm::vec4 tint) const {
  const Text& text = *item.text;
  if (text.text.empty()) return;
  // The minimum applies in reference pixels, before scaling, so a small window can still bring the
  // text below it on screen.
  const float size = std::max(static_cast<float>(text.fontSize), FontSet::kSmallestReferencePixels) * scale;
  ImFont& font = *fonts_.forPixels(size);
  const std::vector<std::string_view> lines = wrapText(font, size, text.text, max.x - min.x);
  // Centres the whole block: three lines of size 20 in a rectangle from 0 to 100 start at 50 - 30
  // = 20. A block taller than the rectangle spills equally above and below.
  float y = (min.y + max.y) * 0.5f - size * static_cast<float>(lines.size()) * 0.5f;
  // Text takes only the alpha of the tint, so a pressed button darkens its picture and leaves the
  // label's colour alone.
  const ImU32 colour = packed(text.colour * glm::vec4(1.f, 1.f, 1.f, tint.a));
  for (std::string_view line : lines) {
    // A string_view has no terminator, so both ends are passed to ImGui.
    const char* begin = line.data();
    const char* end = begin + line.size();
    const float width = font.CalcTextSizeA(size, FLT_MAX, 0.f, begin, end).x;
    float x = min.x;
    if (text.alignment == TextAlignment::Centre) x = (min.x + max.x - width) * 0.5f;
    if (text.alignment == TextAlignment::Right) x = max.x - width;
    list.AddText(&font, size, {x, y}, colour, begin, end);
    y += size;
  }
}

}  // namespace curbside
