#pragma once

#include <string_view>
#include <vector>

struct ImFont;

namespace curbside {

// Breaks text into the lines that fit `width` (window points) at `size` points: at line breaks of the text, and
// between words where a line would grow too wide; a word wider than the whole width stands on a line of its own.
// Each line is a view into `text` without its trailing spaces.
std::vector<std::string_view> wrapText(const ImFont& font, float size, std::string_view text, float width);

}  // namespace curbside
