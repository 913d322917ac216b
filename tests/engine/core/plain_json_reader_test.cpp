/*
 * Holds the quick JSON reader against the nlohmann library, first on a table of short texts and
 * then on the .json files below the assets folder. readPlainJson may decline a text by returning
 * false; parseJson must then still give the library's value, or throw a LoadError where the
 * library refuses too. The table therefore fixes two things for a text: which reader handles it,
 * and that the outcome is the library's.
 */
#include "engine/core/plain_json_reader.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/json_text.h"
#include "engine/core/load_context.h"
#include "support/same_json.h"

namespace curbside::test {
namespace {

using ::testing::HasSubstr;

struct Text {
  const char* name;
  // A std::string because one row contains a NUL byte: its explicit length of 7 keeps the bytes
  // that a plain literal would lose after the NUL.
  std::string text;
  bool quick;  // read by the quick reader rather than left to the library
};

// A false in the last column does not mean the text is malformed: the library accepts the byte
// order mark, the 200 nested arrays and 1e-400. The integer rows sit on the edge of 64 bits:
// 18446744073709551615 still fits an unsigned integer, and one more becomes a double.
const Text kTexts[] = {
    {"Scene", R"({"objects": [{"name": "Car", "active": false, "tag": null, "components": []}]})", true},
    {"Numbers", "[0, -0, 7, -7, 1.5, -2.25e-3, 1E+2, 2e-2, 0.1, 1e308, 4.9e-324]", true},
    {"IntegerLimits", "[18446744073709551615, -9223372036854775808]", true},
    {"IntegersPastTheLimitsAreDoubles", "[18446744073709551616, -9223372036854775809]", true},
    {"Escapes", R"(["tab\t \"quoted\" \\ \/ \b\f\n\r"])", true},
    {"Utf8", "[\"\xE2\x82\xAC \xC3\xBC \xF0\x9D\x84\x9E \xED\x9F\xBF \xF4\x8F\xBF\xBF\"]", true},
    {"LastOfTwoEqualKeys", R"({"k": 1, "k": [2], "j": {"k": 3, "k": {}}})", true},
    {"Whitespace", " \r\n\t{ \"a\" : [ ] , \"b\" :{ } } \n", true},
    {"TopLevelScalars", R"("text")", true},
    {"UnicodeEscapes", R"({"e": "caf\u00e9 \u00B7 \ud834\udd1e \u0000 \u20AC"})", true},
    {"LoneHighSurrogate", R"(["\ud834 x"])", false},
    {"LoneLowSurrogate", R"(["\udd1e"])", false},
    {"HighSurrogateWithoutItsLowHalf", R"(["\ud834\u0041"])", false},
    {"ShortUnicodeEscape", R"(["\u12"])", false},
    {"ByteOrderMark", "\xEF\xBB\xBF{}", false},
    {"DeepNesting", std::string(200, '[') + std::string(200, ']'), false},
    {"Underflow", "[1e-400]", false},
    {"LeadingZero", R"({"a": 01})", false},
    {"TrailingComma", "[1,]", false},
    {"MissingColon", R"({"a" 1})", false},
    {"ControlCharacter", "[\"\x01\"]", false},
    {"OverlongUtf8", "[\"\xC0\xAF\"]", false},
    {"Surrogate", "[\"\xED\xA0\x80\"]", false},
    {"PastTheLastCodePoint", "[\"\xF4\x90\x80\x80\"]", false},
    {"CutUtf8", "[\"\xE2\x82\"]", false},
    {"UnknownEscape", R"(["\x"])", false},
    {"CutLiteral", "[tru]", false},
    {"LoneMinus", "[-]", false},
    {"DotWithoutDigits", "[1.]", false},
    {"DigitsAfterDotOnly", "[.5]", false},
    {"ExponentWithoutDigits", "[1e]", false},
    {"Overflow", "[1e999]", false},
    {"TextAfterTheDocument", "{} x", false},
    {"Empty", "", false},
    {"Unclosed", R"({"objects": [)", false},
    {"NulInsideAString", std::string("[\"a\0b\"]", 7), false},
};

class PlainJsonReaderTest : public ::testing::TestWithParam<Text> {};

// Read quickly or not, parseJson gives what the library gives, or refuses where the library refuses.
TEST_P(PlainJsonReaderTest, ReadsWhatTheLibraryReads) {
  const std::string& text = GetParam().text;
  // The false turns exceptions off, so malformed text yields a discarded value that the branch
  // below can test.
  const nlohmann::json library = nlohmann::json::parse(text, nullptr, false);
  nlohmann::json quick;
  // Checked in both directions: a reader that begins to accept a row marked false fails here, even
  // if its value is right.
  EXPECT_EQ(readPlainJson(text, quick), GetParam().quick);
  if (GetParam().quick) {
    EXPECT_TRUE(sameJson(quick, library)) << quick.dump() << " against " << library.dump();
  }
  if (library.is_discarded()) {
    try {
      parseJson(text, "t.json");
      FAIL() << "no LoadError";
    } catch (const LoadError& error) {
      EXPECT_THAT(error.what(), HasSubstr("t.json: "));
      EXPECT_THAT(error.what(), HasSubstr(": malformed JSON"));
    }
  } else {
    EXPECT_TRUE(sameJson(parseJson(text, "t.json"), library));
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, PlainJsonReaderTest, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlainJsonReader, ReadsEveryShippedFileAsTheLibraryDoes) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(CURBSIDE_ASSETS_DIR)) {
    if (entry.path().extension() != ".json") continue;
    const std::string text = readTextFile(entry.path().string()).value();
    nlohmann::json quick;
    // Falling back to the library counts as a failure here, since shipped files are expected to
    // take the quick way.
    ASSERT_TRUE(readPlainJson(text, quick)) << entry.path();
    EXPECT_TRUE(sameJson(quick, nlohmann::json::parse(text))) << entry.path();
    ++files;
  }
  // Without this count a wrong or empty folder would let the loop pass having compared nothing.
  EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace curbside::test
