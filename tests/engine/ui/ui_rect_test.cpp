/*
 * Sets anchor, position and size on one UiRect and compares the area it computes with corners
 * worked out by hand.
 */
#include "engine/ui/ui_rect.h"

#include <gtest/gtest.h>

#include "engine/audio/register_audio_types.h"
#include "engine/ui/register_ui_types.h"
#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

class UiRectTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    registerAudioTypes(types);
    registerUiTypes(types);
  }
};

TEST_F(UiRectTest, AnchorPlacesTheCentreOnTheReferenceCanvas) {
  struct Case {
    glm::vec2 anchor, position, size, min;
  };
  // The expected min is anchor x canvas + position - size / 2, on a canvas of 1280 x 720 with y
  // growing downward. Bottom-right case: 1280 - 60 - 50 = 1170 and 720 - 35 - 25 = 660.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310}},  // centred
      {{0, 0}, {60, 30}, {100, 40}, {10, 10}},         // top-left corner, moved in
      {{1, 1}, {-60, -35}, {100, 50}, {1170, 660}},    // bottom-right corner, moved in
      {{1, 0}, {0, 0}, {100, 100}, {1230, -50}},       // centred on the top-right corner
  };
  // The widget is shared by the cases, so each one sets all three inputs.
  UiRect& rect = scene().createObject("Widget").addComponent<UiRect>();
  for (const Case& c : cases) {
    rect.anchor = c.anchor;
    rect.position = c.position;
    rect.size = c.size;
    const UiArea area = rect.area();
    EXPECT_EQ(area.min, c.min) << "anchor " << c.anchor.x << ", " << c.anchor.y;
    EXPECT_EQ(area.size, c.size);
  }
}

}  // namespace
}  // namespace curbside::test
