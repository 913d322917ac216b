/*
 * Splits text into lines without copying it: the views returned point into the caller's text,
 * which must outlive them.
 */
#include "engine/ui/text_lines.h"

#include <imgui.h>

#include <algorithm>

namespace curbside {

namespace {
std::string_view trimEnd(const char* from, const char* to) {
  while (to > from && to[-1] == ' ') --to;
  return {from, static_cast<std::size_t>(to - from)};
}
}  // namespace

std::vector<std::string_view> wrapText(const ImFont& font, float size, std::string_view text, float width) {
  std::vector<std::string_view> lines;
  // ImGui measures at the font's own size, so the wanted size is passed as a ratio.
  const float scale = size / font.FontSize;
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    const char* const paragraphEnd = std::find(at, end, '\n');
    const char* lineEnd = font.CalcWordWrapPositionA(scale, at, paragraphEnd, width);
    // ImGui cuts a word wider than the line anywhere: keep it whole instead.
    const bool cutWord = lineEnd > at && lineEnd < paragraphEnd && *lineEnd != ' ' && lineEnd[-1] != ' ';
    // Runs on to the next space or the paragraph's end, so an overlong word stays whole.
    if (cutWord || lineEnd <= at) lineEnd = std::find(lineEnd > at ? lineEnd : at, paragraphEnd, ' ');
    lines.push_back(trimEnd(at, lineEnd));
    at = lineEnd;
    while (at < paragraphEnd && *at == ' ') ++at;
    // Steps over one break only, so "a\n\nb" gives "a", an empty line and "b".
    if (at == paragraphEnd && at < end) ++at;  // past the line break
  }
  return lines;
}

}  // namespace curbside
