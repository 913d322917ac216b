/*
 * Checks how one script line is split into words, before commands give them meaning. splitWords
 * returns each word with its bare text and a quoted flag, and throws ScenarioError on broken
 * quotes.
 */
#include "app/scenario/scenario_words.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_error.h"

namespace curbside::app {
namespace {

using ::testing::HasSubstr;

// Compares words in their script spelling, so a single string shows both the text and whether it
// was quoted.
std::vector<std::string> written(std::string_view line) {
  std::vector<std::string> result;
  for (const Word& word : splitWords(line)) result.push_back(word.written());
  return result;
}

TEST(ScenarioWords, SplitsBareAndQuotedWordsAndDropsComments) {
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  // A # starts a comment only at the beginning of a word, so a#b stays whole. An empty pair of
  // quotes is still a word, which is how a script passes an empty text.
  const Case cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"# a comment", {}},
      {"wait 1.5", {"wait", "1.5"}},
      {"  press\tCanvas/Play  ", {"press", "Canvas/Play"}},
      {"press \"Canvas/Main Menu\" # why", {"press", "\"Canvas/Main Menu\""}},
      {"check log \"say \\\"hi\\\" \\\\ ok\" == none", {"check", "log", "\"say \\\"hi\\\" \\\\ ok\"", "==", "none"}},
      {"call A.b \"\"", {"call", "A.b", "\"\""}},
      {"print pref a#b", {"print", "pref", "a#b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(written(c.line), c.words) << c.line;
}

TEST(ScenarioWords, QuotedTextLosesItsQuotesAndEscapes) {
  const auto words = splitWords(R"(log "a \"b\" \\c")");
  ASSERT_EQ(words.size(), 2u);
  EXPECT_FALSE(words[0].quoted);
  EXPECT_TRUE(words[1].quoted);
  EXPECT_EQ(words[1].text, R"(a "b" \c)");
}

TEST(ScenarioWords, RefusesBrokenQuotes) {
  struct Case {
    std::string line;
    std::string error;
  };
  // Quotes must enclose a whole word: one may neither open inside a word nor be followed directly
  // by more text.
  const Case cases[] = {
      {"log \"unterminated", "unterminated quoted text"},
      {"log \"a\"b", "a space must follow the closing quote"},
      {"log ab\"c\"", "a quote inside the word 'ab\"c\"'"},
  };
  for (const Case& c : cases) {
    try {
      splitWords(c.line);
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const ScenarioError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.error)) << c.line;
    }
  }
}

}  // namespace
}  // namespace curbside::app
