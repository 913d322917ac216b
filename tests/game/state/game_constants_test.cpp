/*
 * Checks the process-wide GameConstants record: its starting values, its lifetime, its preference
 * keys and the store links it loads. The link tests write a store.json into the test's own folder,
 * call loadLinks() and then read both the record and the engine's log. A good file must fill both
 * links without an error, and a bad one must empty both with exactly one error.
 */
#include "game/state/game_constants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "support/engine_fixture.h"
#include "support/fresh_game_state.h"

namespace curbside::game {
namespace {

using ::testing::HasSubstr;

class GameConstantsTest : public test::EngineFixture {
 protected:
  test::FreshGameState gameState_;

  void writeStoreConfig(const std::string& json) { folder().write("assets/config/store.json", json); }
  int errorLines() { return static_cast<int>(test::linesAtLeast(engine().log(), Log::Level::Error).size()); }
};

TEST_F(GameConstantsTest, FreshRecordHoldsTheStartingValues) {
  const GameConstants& state = GameConstants::get();
  EXPECT_EQ(state.activeMode, 1);
  EXPECT_EQ(state.activeLevel, 1);
  EXPECT_EQ(state.activeCharacter, 1);
  EXPECT_EQ(state.activeReward, 1);
  EXPECT_EQ(state.rateUsCount, 0);
  EXPECT_EQ(state.hitCount, 0);
  EXPECT_EQ(state.stopPoints, 0);
  EXPECT_FALSE(state.isLevelComplete);
  EXPECT_FALSE(state.firstObjectiveCleared);
  EXPECT_FALSE(state.retryCheck);
  EXPECT_FALSE(state.policyPanelOn);
  EXPECT_FALSE(state.firstTimeAdCheck);
  EXPECT_FALSE(state.leftCheck);
  EXPECT_FALSE(state.rightCheck);
  EXPECT_FALSE(state.hazardCheck);
  EXPECT_FALSE(state.signalSignCheck);
  EXPECT_EQ(state.rateUsLink, "");
  EXPECT_EQ(state.moreAppsLink, "");
}

TEST_F(GameConstantsTest, ChoicesSurviveSceneLoadsAndEnginesUntilTheProcessStartsAgain) {
  engine();
  // The address is kept to show later that scene loads and an engine restart leave the very same
  // object in place, not a copy with equal values.
  const GameConstants* before = &GameConstants::get();
  GameConstants::get().activeMode = 2;
  GameConstants::get().activeLevel = 7;
  GameConstants::get().activeCharacter = 4;
  loadScene("First", R"({"objects": [{"name": "a"}]})");
  loadScene("Second", R"({"objects": [{"name": "b"}]})");
  restartEngine();
  loadScene("First", R"({"objects": [{"name": "a"}]})");

  const GameConstants& state = GameConstants::get();
  EXPECT_EQ(&state, before) << "one record for the process, not one per engine";
  EXPECT_EQ(state.activeMode, 2);
  EXPECT_EQ(state.activeLevel, 7);
  EXPECT_EQ(state.activeCharacter, 4);

  // The reference taken above stays in use, so the reset has to restore the values inside the
  // existing record for the next three checks to see them.
  GameConstants::resetForTests();
  EXPECT_EQ(state.activeMode, 1);
  EXPECT_EQ(state.activeLevel, 1);
  EXPECT_EQ(state.activeCharacter, 1);
}

// The stringised field name is the expected literal, so a key spelled unlike its field fails.
#define KEY_CASE(field) \
  { #field, GameConstants::field }

// KEY_CASE(car2) becomes {"car2", GameConstants::car2}, so each row compares a field's name with
// its value. The table is kept by hand: a new key is checked only once it has a row.
TEST(GameConstantsKeys, EveryKeyLiteralEqualsItsFieldName) {
  struct Case {
    std::string_view fieldName;
    std::string_view literal;
  };
  const Case cases[] = {
      KEY_CASE(unlockedLevels),
      KEY_CASE(unlockedLevels1),
      KEY_CASE(unlockedLevels2),
      KEY_CASE(rateUs),
      KEY_CASE(hintPanel),
      KEY_CASE(car2),
      KEY_CASE(car3),
      KEY_CASE(car4),
      KEY_CASE(car5),
      KEY_CASE(car6),
      KEY_CASE(car7),
      KEY_CASE(car8),
      KEY_CASE(car9),
      KEY_CASE(car10),
      KEY_CASE(privacy),
      KEY_CASE(currency),
  };
  for (const Case& c : cases) EXPECT_EQ(c.literal, c.fieldName);
}

#undef KEY_CASE

TEST(UnlockKeyForModeTest, EachModeHasItsOwnKeyAndOtherModesNone) {
  // The suffix runs one behind the mode: mode 1 has none, mode 2 has 1 and mode 3 has 2.
  EXPECT_EQ(unlockKeyForMode(1), "unlockedLevels");
  EXPECT_EQ(unlockKeyForMode(2), "unlockedLevels1");
  EXPECT_EQ(unlockKeyForMode(3), "unlockedLevels2");
  // 0 and 4 lie just outside the valid range of 1 to 3. Such modes give no key at all, not the key
  // of a neighbouring mode.
  for (int mode : {0, 4, -1, 10}) EXPECT_EQ(unlockKeyForMode(mode), std::nullopt) << "mode " << mode;
}

TEST_F(GameConstantsTest, LinksComeFromTheStoreConfiguration) {
  // The identifier holds dots, an underscore and a digit, which the character check has to let
  // through, and it ends up unchanged behind "id=".
  writeStoreConfig(R"({"packageIdentifier": "org.example.drive_2", "moreAppsLink": "https://example.org/games"})");
  GameConstants::get().loadLinks(engine());

  EXPECT_EQ(GameConstants::get().rateUsLink, "market://details?id=org.example.drive_2");
  EXPECT_EQ(GameConstants::get().moreAppsLink, "https://example.org/games");
  EXPECT_EQ(errorLines(), 0);
}

TEST_F(GameConstantsTest, ShippedStoreConfigurationGivesAddressesTheOpenerAccepts) {
  std::ifstream shipped(std::string(CURBSIDE_ASSETS_DIR) + "/config/store.json");
  ASSERT_TRUE(shipped);
  // The braces build the string from the two stream iterators, so the shipped file reaches the
  // test folder character for character.
  writeStoreConfig({std::istreambuf_iterator<char>(shipped), std::istreambuf_iterator<char>()});
  GameConstants::get().loadLinks(engine());
  // Stops here on an error, because the links would then be empty and the checks below would only
  // repeat the failure.
  ASSERT_EQ(errorLines(), 0);

  const GameConstants& state = GameConstants::get();
  EXPECT_THAT(state.rateUsLink, ::testing::StartsWith("market://details?id="));
  EXPECT_TRUE(engine().app().openAddress(state.rateUsLink));
  EXPECT_TRUE(engine().app().openAddress(state.moreAppsLink));
  EXPECT_THAT(engine().openedAddresses(), ::testing::ElementsAre(state.rateUsLink, state.moreAppsLink));
}

// One faulty store configuration, with the fragment of the error line that tells its mistake from
// the others.
struct BadConfigCase {
  const char* name;
  const char* json;  // nullptr: no file at all
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages in
// place of the raw bytes of the struct.
void PrintTo(const BadConfigCase& c, std::ostream* out) { *out << c.name; }

class BadStoreConfigTest : public GameConstantsTest, public ::testing::WithParamInterface<BadConfigCase> {};

TEST_P(BadStoreConfigTest, LeavesBothLinksEmptyAndSaysWhy) {
  if (GetParam().json) writeStoreConfig(GetParam().json);
  // Both links start with stale text, so finding them empty afterwards proves that loadLinks()
  // cleared them and not merely that it left them alone.
  GameConstants::get().rateUsLink = "market://details?id=stale";
  GameConstants::get().moreAppsLink = "https://example.org/stale";

  GameConstants::get().loadLinks(engine());

  EXPECT_EQ(GameConstants::get().rateUsLink, "");
  EXPECT_EQ(GameConstants::get().moreAppsLink, "");
  ASSERT_EQ(errorLines(), 1);
  // The error has to be the last line logged, as only the end of the history is read.
  const Log::Line& line = engine().log().history().back();
  EXPECT_THAT(line.text, HasSubstr("Store links not loaded"));
  EXPECT_THAT(line.text, HasSubstr("config/store.json"));
  EXPECT_THAT(line.text, HasSubstr(GetParam().expected));
  // The empty links reach the opener's refusal, never a page.
  EXPECT_FALSE(engine().app().openAddress(GameConstants::get().rateUsLink));
  // A refused address must not be recorded as opened either.
  EXPECT_TRUE(engine().openedAddresses().empty());
}

// Where one key is at fault, the other is valid, which shows that a single bad key empties both
// links. The identifier "com.example&x=1" would otherwise add a second query parameter to the
// market address.
const BadConfigCase kBadConfigs[] = {
    {"MissingFile", nullptr, "cannot open the file"},
    {"NotJson", R"({"packageIdentifier": )", "malformed JSON"},
    {"NotAnObject", R"(["com.example.game"])", "the top level must be an object"},
    {"NoPackageIdentifier", R"({"moreAppsLink": "https://example.org"})", "/packageIdentifier: missing"},
    {"PackageIdentifierNotText", R"({"packageIdentifier": 7, "moreAppsLink": "https://example.org"})",
     "/packageIdentifier: must be non-empty text"},
    {"EmptyPackageIdentifier", R"({"packageIdentifier": "", "moreAppsLink": "https://example.org"})",
     "/packageIdentifier: must be non-empty text"},
    {"PackageIdentifierWithQuery", R"({"packageIdentifier": "com.example&x=1", "moreAppsLink": "https://example.org"})",
     "/packageIdentifier: only letters, digits"},
    {"NoMoreAppsLink", R"({"packageIdentifier": "com.example.game"})", "/moreAppsLink: missing"},
    {"EmptyMoreAppsLink", R"({"packageIdentifier": "com.example.game", "moreAppsLink": ""})",
     "/moreAppsLink: must be non-empty text"},
};

// The case names become part of the test names, so they must be unique and hold only characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, BadStoreConfigTest, ::testing::ValuesIn(kBadConfigs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curbside::game
