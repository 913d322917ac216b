#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace curbside::app {

// One word of a script line: a bare word, or "quoted text" with the quotes taken off.
struct Word {
  std::string text;
  bool quoted = false;

  // As written in the script: quoted text gets its quotes back.
  std::string written() const;
};

// Splits a line into words at spaces and tabs. A word that starts with a double quote runs to the next unescaped
// double quote (\" and \\ stand for a quote and a backslash) and must be followed by a space or the end of the line.
// A bare word starting with # begins a comment that runs to the end of the line. Throws ScenarioError on an
// unterminated quote or a quote inside a bare word.
std::vector<Word> splitWords(std::string_view line);

}  // namespace curbside::app
