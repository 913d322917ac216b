/*
 * Checks how the codec moves a Links record to and from JSON. The read helper fills a fresh record
 * under the scene name scenes/Menu.json, so a refusal can be matched against both that name and
 * the place of the bad value. Reading and writing are not mirror images: reading refuses Link,
 * shouldShow and CpTexture, while writing puts them out.
 */
#include "game/promotion/links.h"

#include <gmock/gmock.h>

#include "engine/core/load_context.h"
#include "engine/core/record_codec.h"

namespace curbside::game {
namespace {

using ::testing::HasSubstr;

Links read(const nlohmann::json& data) {
  Links record;
  LoadContext context("scenes/Menu.json");
  FieldCodec<Links>::read(record, data, context);
  return record;
}

TEST(LinksCodec, ReadsTheAddressesTheDataGives) {
  const Links record =
      read({{"name", "Rally"}, {"TextUrl", "https://a/t"}, {"statusUrl", "https://a/s"}, {"ImageUrl", "https://a/i"}});
  EXPECT_EQ(record.name, "Rally");
  EXPECT_EQ(record.TextUrl, "https://a/t");
  EXPECT_EQ(record.statusUrl, "https://a/s");
  EXPECT_EQ(record.ImageUrl, "https://a/i");
  EXPECT_EQ(read(nlohmann::json::object()).ImageUrl, "");
}

TEST(LinksCodec, RefusesWhatOnlyADownloadFillsAndAnythingUnknown) {
  struct Case {
    nlohmann::json data;
    const char* message;
  };
  // Keys match by exact case: imageUrl is unknown although ImageUrl is accepted, and ImageUrl
  // itself must hold a string, so 5 is refused.
  const Case cases[] = {{{{"Link", "https://x"}}, "/Link"}, {{{"shouldShow", "1"}}, "/shouldShow"},
                        {{{"CpTexture", 3}}, "/CpTexture"}, {{{"imageUrl", "https://x"}}, "/imageUrl"},
                        {{{"ImageUrl", 5}}, "/ImageUrl"},   {nlohmann::json::array(), "a promotion record object"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data.dump());
    try {
      read(c.data);
      ADD_FAILURE() << "accepted";
    } catch (const LoadError& error) {
      EXPECT_THAT(error.what(), HasSubstr("scenes/Menu.json"));
      EXPECT_THAT(error.what(), HasSubstr(c.message));
    }
  }
}

TEST(LinksCodec, WritesEveryFieldTheDownloadedOnesIncluded) {
  Links record;
  record.ImageUrl = "https://a/i";
  record.Link = "https://store/app";
  record.shouldShow = "yes";
  record.CpTexture = 4;
  const nlohmann::json written = FieldCodec<Links>::write(record);
  EXPECT_EQ(written["ImageUrl"], "https://a/i");
  EXPECT_EQ(written["Link"], "https://store/app");
  EXPECT_EQ(written["shouldShow"], "yes");
  EXPECT_EQ(written["CpTexture"], 4);
  // The name, three addresses and three downloaded fields make seven, so fields left unset are
  // written too.
  EXPECT_EQ(written.size(), 7u);
}

}  // namespace
}  // namespace curbside::game
