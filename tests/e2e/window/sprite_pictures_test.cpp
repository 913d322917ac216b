// A painted sprite drawn from its picture shows the pixels its shapes would: over the same background, at any
// place (fractions of a pixel included), in any tint, and again from the kept picture somewhere else.
#include "app/window/sprite_pictures.h"

#include <imgui.h>
#include <imgui/backends/imgui_impl_opengl3.h>
#include <imgui/backends/imgui_impl_sdl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "e2e/window/window_fixture.h"
#include "engine/render/gl.h"
#include "platform/screenshot.h"

namespace curbside::test {
namespace {

constexpr glm::ivec2 kWindow{1280, 720};
constexpr float kApart = 400.f;  // window points between the painted sprite and its pictures

struct Case {
  const char* sprite;
  glm::vec2 min;
  glm::vec2 size;
  glm::vec4 tint;
  float scale;
};

// The driving display's and the menus' sprites, with outlines, arcs, thin lines and translucent parts.
const Case kCases[] = {
    {"button", {40.25f, 60.5f}, {70.f, 70.f}, {1.f, 1.f, 1.f, 1.f}, 1.f},
    {"button", {40.f, 200.f}, {120.5f, 60.25f}, {1.12f, 1.12f, 1.12f, 1.f}, 1.f},  // under the pointer
    {"pause", {40.7f, 300.3f}, {80.f, 80.f}, {1.f, 1.f, 1.f, 1.f}, 1.5f},
    {"hazard", {40.f, 420.f}, {120.f, 60.f}, {0.45f, 0.45f, 0.5f, 1.f}, 1.f},  // not interactable
    {"heart", {40.5f, 520.f}, {44.f, 40.f}, {1.f, 1.f, 1.f, 0.6f}, 1.f},
    {"pedal", {200.f, 40.f}, {110.f, 170.f}, {1.f, 1.f, 1.f, 1.f}, 1.f},
    {"steering_wheel", {180.33f, 260.66f}, {220.f, 220.f}, {1.f, 1.f, 1.f, 1.f}, 1.f},
    {"gear_hint", {200.f, 520.f}, {70.f, 70.f}, {1.f, 1.f, 1.f, 1.f}, 1.f},
    {"lock", {320.f, 40.f}, {60.f, 60.f}, {1.f, 1.f, 1.f, 1.f}, 1.f},
    {"indicator_lamp_left", {320.f, 140.f}, {40.f, 40.f}, {1.f, 1.f, 1.f, 1.f}, 1.f},
    {"no such sprite", {320.f, 220.f}, {50.f, 30.f}, {0.2f, 0.8f, 0.3f, 0.5f}, 1.f},
};

class SpritePicturesTest : public WindowFixture {
 protected:
  // One frame of the UI alone over a patterned background, read back.
  platform::FramePixels drawn(const std::function<void(ImDrawList&)>& draw) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWindow.x, kWindow.y);
    glClearColor(0.3f, 0.45f, 0.6f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    // Stripes under the sprites, so that what their translucent parts let through shows.
    for (float x = 0.f; x < static_cast<float>(kWindow.x); x += 16.f)
      list.AddRectFilled({x, 0.f}, {x + 8.f, static_cast<float>(kWindow.y)}, IM_COL32(200, 60, 40, 255));
    draw(list);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    return platform::readBackBuffer(kWindow);
  }

  // The largest difference of a colour channel between the rectangle at `min` in `a` and the one `shift` right of
  // it in `b` (the picture's rows run bottom to top).
  static int largestDifference(const platform::FramePixels& a, const platform::FramePixels& b, glm::ivec2 min,
                               glm::ivec2 size, int shift) {
    int largest = 0;
    for (int y = min.y; y < min.y + size.y; ++y) {
      for (int x = min.x; x < min.x + size.x; ++x) {
        const auto at = [&](int column) { return ((kWindow.y - 1 - y) * kWindow.x + column) * 3; };
        for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a.rgb[at(x) + c] - b.rgb[at(x + shift) + c]));
      }
    }
    return largest;
  }

  static SpriteShape shape(const Case& c, float shift, float angle = 0.f) {
    const glm::vec2 moved = c.min + glm::vec2(shift, 0.f);
    return {moved, moved + c.size, c.tint, angle, c.scale};
  }

  // Every case `shift` points right in `frame` as in `painted`: one level apart at most, since painted in one go
  // or shape by shape, a colour is rounded to 8 bits at other steps.
  static void expectAsPainted(const platform::FramePixels& painted, const platform::FramePixels& frame, float shift) {
    for (const Case& c : kCases) {
      // Outlines reach past the rectangle: compare a margin round it too.
      const glm::ivec2 min = glm::ivec2(glm::floor(c.min)) - 6, size = glm::ivec2(c.size) + 13;
      EXPECT_LE(largestDifference(painted, frame, min, size, static_cast<int>(shift)), 1) << c.sprite;
    }
  }

  app::SpritePictures pictures;
};

TEST_F(SpritePicturesTest, ASpriteFromItsPictureShowsThePixelsOfItsShapes) {
  const platform::FramePixels painted = drawn([&](ImDrawList& list) {
    for (const Case& c : kCases) paintSprite(list, c.sprite, shape(c, 0.f));
  });
  // Made and drawn, then drawn again from the kept pictures a whole number of pixels further on.
  const platform::FramePixels first = drawn([&](ImDrawList& list) {
    for (const Case& c : kCases) pictures.draw(list, c.sprite, shape(c, kApart));
  });
  pictures.endFrame();
  const platform::FramePixels again = drawn([&](ImDrawList& list) {
    for (const Case& c : kCases) pictures.draw(list, c.sprite, shape(c, 2.f * kApart));
  });
  expectAsPainted(painted, first, kApart);
  expectAsPainted(painted, again, 2.f * kApart);
}

// Sprites of many sizes fill the pictures' texture: the rest of that frame paints its sprites as shapes, and the
// next frame makes their pictures anew.
TEST_F(SpritePicturesTest, AFullTextureLeavesSpritesAsShapesAndStartsOverInTheNextFrame) {
  const Case panel{"panel", {860.f, 100.f}, {290.f, 290.f}, {1.f, 1.f, 1.f, 1.f}, 1.f};
  const platform::FramePixels painted = drawn([&](ImDrawList& list) {
    for (const Case& c : kCases) paintSprite(list, c.sprite, shape(c, 0.f));
    paintSprite(list, panel.sprite, shape(panel, 0.f));
  });
  const platform::FramePixels filled = drawn([&](ImDrawList& list) {
    for (int i = 0; i < 30; ++i) {
      Case larger = panel;
      larger.size += static_cast<float>(i);
      pictures.draw(list, larger.sprite, shape(larger, 0.f));
    }
    for (const Case& c : kCases) pictures.draw(list, c.sprite, shape(c, kApart));
  });
  pictures.endFrame();
  // The first panel's picture is gone with the others: made again, it is not overwritten by the cases' pictures.
  const platform::FramePixels next = drawn([&](ImDrawList& list) {
    for (const Case& c : kCases) pictures.draw(list, c.sprite, shape(c, kApart));
    pictures.draw(list, panel.sprite, shape(panel, 0.f));
  });
  expectAsPainted(painted, filled, kApart);
  expectAsPainted(painted, next, kApart);
  EXPECT_LE(largestDifference(painted, next, glm::ivec2(panel.min) - 4, glm::ivec2(panel.size) + 8, 0), 1);
}

TEST_F(SpritePicturesTest, TheTurnedSteeringWheelIsItsUprightPictureTurned) {
  const Case& wheel = kCases[6];
  const platform::FramePixels frame = drawn([&](ImDrawList& list) {
    paintSprite(list, wheel.sprite, shape(wheel, 0.f, 90.f));
    pictures.draw(list, wheel.sprite, shape(wheel, kApart, 90.f));
  });
  // The marker moved from the top of the rim to its right side in both; resampled, the edges are a little softer.
  const glm::vec2 centre = wheel.min + wheel.size * 0.5f;
  const auto pixel = [&](glm::vec2 at, float shift) {
    const int index = ((kWindow.y - 1 - static_cast<int>(at.y)) * kWindow.x + static_cast<int>(at.x + shift)) * 3;
    return glm::ivec3(frame.rgb[index], frame.rgb[index + 1], frame.rgb[index + 2]);
  };
  for (const glm::vec2 at : {centre + glm::vec2(94.f, 0.f), centre - glm::vec2(0.f, 94.f), centre}) {
    const glm::ivec3 difference = glm::abs(pixel(at, 0.f) - pixel(at, kApart));
    EXPECT_LE(std::max({difference.r, difference.g, difference.b}), 8) << at.x << ", " << at.y;
  }
  EXPECT_GT(pixel(centre + glm::vec2(94.f, 0.f), kApart).r, 200) << "the orange marker on the right of the rim";
}

}  // namespace
}  // namespace curbside::test
