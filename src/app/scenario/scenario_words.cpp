/*
 * Cuts a script line into words with one index that only moves forward: splitWords skips blanks,
 * picks the quoted or the bare reader by the next character, and resumes where that reader
 * stopped.
 */
#include "app/scenario/scenario_words.h"

#include "app/scenario/scenario_error.h"

namespace curbside::app {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Reads quoted text starting at the opening quote; `at` ends past the closing quote.
Word readQuoted(std::string_view line, std::size_t& at) {
  Word word{"", true};
  for (++at; at < line.size(); ++at) {
    const char c = line[at];
    if (c == '"') {
      ++at;
      if (at < line.size() && !isSpace(line[at])) throw ScenarioError("a space must follow the closing quote");
      return word;
    }
    // A backslash escapes only a quote or another backslash; before other characters it is kept,
    // so \n in a script stays two characters.
    if (c == '\\' && at + 1 < line.size() && (line[at + 1] == '"' || line[at + 1] == '\\')) ++at;
    word.text += line[at];
  }
  throw ScenarioError("unterminated quoted text");
}

Word readBare(std::string_view line, std::size_t& at) {
  const std::size_t start = at;
  while (at < line.size() && !isSpace(line[at])) {
    if (line[at] == '"') throw ScenarioError("a quote inside the word '" + std::string(line.substr(start)) + "'");
    ++at;
  }
  return Word{std::string(line.substr(start, at - start)), false};
}

}  // namespace

std::string Word::written() const {
  if (!quoted) return text;
  std::string result = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
  return result + '"';
}

std::vector<Word> splitWords(std::string_view line) {
  std::vector<Word> words;
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && isSpace(line[at])) ++at;
    // Tested only where a word would start, so a#b is one bare word and a # inside quotes is text.
    if (at == line.size() || line[at] == '#') return words;
    words.push_back(line[at] == '"' ? readQuoted(line, at) : readBare(line, at));
  }
}

}  // namespace curbside::app
