/*
 * Measures wrapText with ImGui's real default font, giving widths in characters so that each
 * expected break can be counted by hand.
 */
#include "engine/ui/text_lines.h"

#include <gmock/gmock.h>
#include <imgui.h>

#include <string>

namespace curbside {
namespace {

using ::testing::ElementsAre;

// ImGui's own fixed-width font, built without any GPU: each glyph of it is 7 points wide at 13 points.
class TextLinesTest : public ::testing::Test {
 protected:
  TextLinesTest() : context_(ImGui::CreateContext()) {
    font_ = ImGui::GetIO().Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // Asking for the pixels builds the atlas; before that the font has no glyph widths to measure
    // with.
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
  }
  ~TextLinesTest() override { ImGui::DestroyContext(context_); }

  std::vector<std::string> wrap(const std::string& text, int characters) {
    std::vector<std::string> lines;
    // The half point keeps rounding from pushing out a line that just fits: 8 characters give 56.5
    // points, enough for 8 glyphs (56) but not for 9 (63).
    for (std::string_view line : wrapText(*font_, 13.f, text, 7.f * static_cast<float>(characters) + 0.5f)) {
      lines.emplace_back(line);
    }
    return lines;
  }

  ImGuiContext* context_;
  ImFont* font_ = nullptr;
};

TEST_F(TextLinesTest, BreaksBetweenWordsAndAtLineBreaks) {
  EXPECT_THAT(wrap("Park in the bay", 20), ElementsAre("Park in the bay"));
  EXPECT_THAT(wrap("Park in the bay", 8), ElementsAre("Park in", "the bay"));
  EXPECT_THAT(wrap("Level\ncomplete", 20), ElementsAre("Level", "complete"));
  EXPECT_THAT(wrap("a\n\nb", 20), ElementsAre("a", "", "b"));
}

TEST_F(TextLinesTest, AWordWiderThanTheLineStandsAlone) {
  EXPECT_THAT(wrap("go supercalifragilistic now", 6), ElementsAre("go", "supercalifragilistic", "now"));
}

TEST_F(TextLinesTest, NoTextNoLines) { EXPECT_TRUE(wrap("", 10).empty()); }

}  // namespace
}  // namespace curbside
