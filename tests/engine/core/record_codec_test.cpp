/*
 * Checks how FieldCodec reads a record from JSON and writes it back, using a small local struct
 * whose visitFields gives each key, its member and its use. The read helper starts from a default
 * record and a fixed file name, so defaults and error texts can be compared exactly. Refusals
 * arrive as LoadError and are matched by substring; written records are compared as JSON values.
 */
#include "engine/core/record_codec.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "engine/core/load_context.h"

namespace curbside {
namespace {

using ::testing::HasSubstr;

// A record with one field of each use.
struct Sign {
  std::string text;                 // required
  float height = 2.f;               // m, optional
  std::optional<glm::vec3> facing;  // left out of what is written while empty
  int timesRead = 0;                // output only

  static constexpr const char* kDataName = "sign";
  template <class Self, class Visit>
  static void visitFields(Self& self, Visit&& visit) {
    visit("text", self.text, FieldUse::Required);
    visit("height", self.height);
    visit("facing", self.facing);
    visit("timesRead", self.timesRead, FieldUse::Output);
  }
};

Sign read(const nlohmann::json& data) {
  Sign sign;
  // The path given here turns up at the front of error messages, as the first refused case
  // expects.
  LoadContext context("scenes/Road.json");
  FieldCodec<Sign>::read(sign, data, context);
  return sign;
}

TEST(RecordCodecTest, ReadsTheKeysTheDataGivesAndKeepsTheDefaultsOfTheOthers) {
  const Sign sign = read({{"text", "STOP"}, {"facing", {0, 90, 0}}});
  EXPECT_EQ(sign.text, "STOP");
  EXPECT_EQ(sign.height, 2.f);
  ASSERT_TRUE(sign.facing.has_value());
  EXPECT_EQ(*sign.facing, glm::vec3(0, 90, 0));
}

TEST(RecordCodecTest, RefusesWhatTheRecordDoesNotLetDataSet) {
  struct Case {
    nlohmann::json data;
    const char* message;
  };
  const Case cases[] = {
      {{{"height", 3}}, "scenes/Road.json: /: a sign needs \"text\""},
      {{{"text", nullptr}}, "a sign needs \"text\""},
      {{{"text", "GO"}, {"timesRead", 4}}, "/timesRead: a sign has no key 'timesRead' that data may set"},
      {{{"text", "GO"}, {"colour", 1}}, "/colour: a sign has no key 'colour' that data may set"},
      {{{"text", "GO"}, {"height", "tall"}}, "/height"},
      {nlohmann::json::array(), "a sign object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.dump());
    try {
      read(c.data);
      // ADD_FAILURE records the failure and lets the loop go on, so one accepted case does not
      // hide the cases after it.
      ADD_FAILURE() << "accepted";
    } catch (const LoadError& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message));
    }
  }
}

TEST(RecordCodecTest, WritesEveryFieldButAnEmptyOptionalOne) {
  Sign sign;
  sign.text = "STOP";
  sign.timesRead = 3;
  // The key "facing" must be missing altogether here, not null. The count is written although
  // reading it from data is refused.
  EXPECT_EQ(FieldCodec<Sign>::write(sign), nlohmann::json({{"text", "STOP"}, {"height", 2.f}, {"timesRead", 3}}));
  sign.facing = glm::vec3(0, 90, 0);
  EXPECT_EQ(FieldCodec<Sign>::write(sign)["facing"], nlohmann::json({0.f, 90.f, 0.f}));
}

}  // namespace
}  // namespace curbside
