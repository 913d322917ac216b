/*
 * Checks how script text becomes a Scenario, or a single ScenarioError that carries the faults
 * found in it. Text goes through the fixture's parse() with the fixture's language(), and
 * errorOf() turns a refusal into a string that the tables can compare. Commands and value names
 * are looked up in that language, so a test that adds to it changes both what its later parses
 * accept and what the messages list as known. The last test takes the same route from real files,
 * through readScenarioFile.
 */
#include "app/scenario/scenario_parser.h"

#include <gmock/gmock.h>

#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_fixture.h"

namespace curbside::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class ScenarioParserTest : public ScenarioFixture {
 protected:
  // The parse error of `text`, or "" when it parsed.
  std::string errorOf(std::string_view text) {
    // Only ScenarioError counts as a refusal; an exception of another type leaves this function
    // and fails the test instead of being compared as text.
    try {
      parse(text);
    } catch (const app::ScenarioError& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(ScenarioParserTest, ReadsEveryCommandWithItsLineNumber) {
  const app::Scenario scenario = parse(R"(# a comment
load Menu

press "Canvas/Main Menu/Play"
call Counter.bump
call Counter.add 3
call Counter.setSpeed 1.5
call Counter.setSpeed 2
call Counter.setLabel "hello there"
call Counter.setFlag true
key Space for 0.5
wait 2   # trailing comment
until field Counter.count >= 3 within 10
print pref currency
check active Canvas/Play == true
check log "Coins: 100" != none
check events level_start == 1
quit
)");
  std::vector<int> numbers;
  for (const auto& line : scenario.lines) numbers.push_back(line.number);
  EXPECT_EQ(scenario.source, "test.scn");
  EXPECT_EQ(numbers, (std::vector<int>{2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
}

TEST_F(ScenarioParserTest, RefusesBadLinesNamingFileLineAndFault) {
  struct Case {
    std::string line;
    std::string error;
  };
  // Each error is a fragment of the message, not all of it. Words are reported as written, quotes
  // included, so a quoted "wait" is not the command wait and a quoted "5" is not a number. Faults
  // that depend on types, such as a float passed to Counter.add or an ordering against text, are
  // found while parsing, before anything runs.
  const Case cases[] = {
      {"jump 3", "unknown command 'jump'; known: call, check, key, load, press, print, quit, until, wait"},
      {"\"wait\" 1", "a line starts with a command, not '\"wait\"'"},
      {"wait", "expected seconds at the end of the line"},
      {"wait soon", "expected seconds (0 or more), got 'soon'"},
      {"wait -1", "expected seconds (0 or more), got '-1'"},
      {"wait 1 2", "unexpected '2'"},
      {"load", "expected a scene name at the end of the line"},
      {"quit now", "unexpected 'now'"},
      {"press", "expected an object path at the end of the line"},
      {"key Space 2", "expected 'for', got '2'"},
      {"key Spacebar for 2", "unknown key 'Spacebar'; keys: A, B, C"},
      {"key W for", "expected seconds at the end of the line"},
      {"call Counter", "expected Type.operation, got 'Counter'"},
      {"call Nobody.bump", "unknown type 'Nobody'"},
      {"call Counter.jump", "type 'Counter' has no operation 'jump'"},
      {"call Counter.add", "Counter.add takes an int, got none"},
      {"call Counter.add \"3\"", "Counter.add takes an int, got a text"},
      {"call Counter.add 1.5", "Counter.add takes an int, got a float"},
      {"call Counter.bump 1", "Counter.bump takes no argument, got an int"},
      {"call Counter.setFlag 1", "Counter.setFlag takes a bool, got an int"},
      {"call Counter.setLabel hello", "expected an argument (true, false, a whole number, a number with a dot"},
      {"call Counter.add 1 2", "unexpected '2'"},
      {"print", "expected a value at the end of the line"},
      {"print score", "unknown value 'score'; known: active, events, field, log, pref"},
      {"print field Counter.height", "type 'Counter' has no field 'height'"},
      {"print pref", "expected a preferences key at the end of the line"},
      {"check pref currency", "expected a comparison (== != < <= > >=) at the end of the line"},
      {"check pref currency = 100", "expected a comparison (== != < <= > >=), got '='"},
      {"check pref currency ==", "expected a value to compare with at the end of the line"},
      {"check pref name < abc", "< compares numbers; 'abc' is not a number"},
      {"check pref name >= \"5\"", ">= compares numbers; '\"5\"' is not a number"},
      {"check pref currency == 100 coins", "unexpected 'coins'"},
      {"until active Panel == true", "expected 'within' at the end of the line"},
      {"until active Panel == true within", "expected seconds at the end of the line"},
      {"until active Panel == true for 5", "expected 'within', got 'for'"},
      {"print log \"open", "unterminated quoted text"},
  };
  for (const Case& c : cases) {
    const std::string error = errorOf("wait 1\n" + c.line + "\n");
    EXPECT_THAT(error, StartsWith("test.scn:2: ")) << c.line;
    EXPECT_THAT(error, HasSubstr(c.error)) << c.line;
  }
}

TEST_F(ScenarioParserTest, ReportsEveryBadLineAtOnce) {
  EXPECT_EQ(errorOf("jump\nwait 1\r\nwait x\r\n"),
            "test.scn:1: unknown command 'jump'; known: call, check, key, load, press, print, quit, until, wait\n"
            "test.scn:3: expected seconds (0 or more), got 'x'");
}

TEST_F(ScenarioParserTest, KnowsCommandsAndValuesAddedByOtherLayers) {
  language().addValueSource("state", [](app::ScenarioArguments& arguments) -> app::ValueReader {
    // The capture takes its word from the arguments once, while the line is parsed; the returned
    // reader only hands back the stored word. Reading arguments inside the reader would be too
    // late, since it is called after parsing.
    return [field = arguments.word("a game-state field")] { return app::ScenarioValue::text(field); };
  });
  language().addCommand("honk", [](app::ScenarioArguments&) { return app::instantStep([](app::StepContext&) {}); });
  EXPECT_EQ(errorOf("honk\ncheck state activeLevel == 1\n"), "");
  // The known names are listed in alphabetical order, not in order of addition: honk comes last
  // into the language but stands between check and key.
  EXPECT_THAT(errorOf("jump"), HasSubstr("known: call, check, honk, key"));
  EXPECT_THAT(errorOf("print score"), HasSubstr("known: active, events, field, log, pref, state"));
  // The language already has wait, so adding it again throws std::logic_error, a programming
  // error, rather than the ScenarioError used for faults in a script.
  EXPECT_THROW(language().addCommand("wait", nullptr), std::logic_error);
}

TEST_F(ScenarioParserTest, ReadsAScriptFileAndRefusesAMissingOne) {
  const auto file = folder().write("demo.scn", "wait 1\nquit\n");
  // The newline after quit does not make a third line.
  EXPECT_EQ(app::readScenarioFile(file, language()).lines.size(), 2u);
  try {
    app::readScenarioFile(folder().path() / "absent.scn", language());
    // Reached only when no exception came; without it a file that was wrongly accepted would pass
    // unnoticed.
    ADD_FAILURE() << "a missing file was read";
  } catch (const app::ScenarioError& error) {
    EXPECT_THAT(error.what(), HasSubstr("absent.scn: cannot read the scenario file"));
  }
  // The path exists but is a folder. Opening one as a stream can succeed on some platforms, so an
  // open that works is not enough proof of a readable script.
  EXPECT_THROW(app::readScenarioFile(folder().path(), language()), app::ScenarioError);
}

}  // namespace
}  // namespace curbside::test
