/*
 * Runs cpManager against a test server and checks how it fills its records over HTTP. A scene
 * brings the manager and its list of records; frames then run while the status, image and link of
 * a record are fetched into shouldShow, CpTexture and Link. Downloads take several frames, so the
 * tests wait with runUntil for results and with runFor to show that nothing more happens. Further
 * tests cover the single instance that outlives scene changes and the records read from a file.
 */
#include "game/promotion/cp_manager.h"

#include <gmock/gmock.h>

#include "engine/core/type_registry.h"
#include "engine/net/texture_store.h"
#include "promotion_fixture.h"

namespace curbside::game {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using CpManagerTest = PromotionFixture;

TEST_F(CpManagerTest, DownloadsEveryPartOfEveryRecordOnce) {
  loadObjects("Menu", {holder({record(0), record(1), record(2)})});
  ASSERT_TRUE(runUntil([&] { return complete(0) && complete(1) && complete(2); }));
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    const Links& r = records(index);
    EXPECT_EQ(r.shouldShow, statusText(index));
    EXPECT_EQ(r.Link, linkText(index));
    const DecodedImage* picture = TextureStore::of(engine()).find(r.CpTexture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, tileWidth(index));
    EXPECT_TRUE(engine().log().contains(statusText(index)));
    EXPECT_TRUE(engine().log().contains(linkText(index)));
  }
  // Extra frames give a repeated request time to reach the server before the hits are counted.
  runFor(100ms);
  for (const char* kind : {"/status/", "/image/", "/link/"}) {
    for (int index = 0; index < 3; ++index) EXPECT_EQ(server.hits(kind + std::to_string(index)), 1) << kind << index;
  }
  EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(CpManagerTest, WalksEachPartOneRequestAtATimeAndThePartsSideBySide) {
  // Holding the first image stalls the image walk, while the links and statuses still reach record
  // 1.
  server.hold("/image/0");
  loadObjects("Menu", {holder({record(0), record(1)})});
  ASSERT_TRUE(runUntil([&] { return !records(1).Link.empty() && !records(1).shouldShow.empty(); }));
  EXPECT_EQ(server.hits("/image/0"), 1);
  EXPECT_EQ(server.hits("/image/1"), 0);  // waits for the image before it
  // Record 0 cannot complete while its image is held, so the release must come before the next
  // wait.
  server.release();
  ASSERT_TRUE(runUntil([&] { return complete(0) && complete(1); }));
}

TEST_F(CpManagerTest, TransportFailureLeavesTheFieldEmptyAndTheWalkGoesOnWithoutRetrying) {
  nlohmann::json failing = unreachableRecord();
  failing["ImageUrl"] = server.url("/oversize.png");  // the body limit ends this transfer
  loadObjects("Menu", {holder({failing, record(1)})});
  ASSERT_TRUE(runUntil([&] { return complete(1); }));
  // Leaves time for a retry to show up; the hit count below must still be 1.
  runFor(100ms);
  EXPECT_EQ(records(0).CpTexture, 0);
  EXPECT_THAT(records(0).Link, IsEmpty());
  EXPECT_THAT(records(0).shouldShow, IsEmpty());
  EXPECT_EQ(server.hits("/oversize.png"), 1);
  EXPECT_THAT(complaints(), IsEmpty());
}

TEST_F(CpManagerTest, AnErrorPageIsStoredAsContent) {
  const nlohmann::json errorPages = {
      {"statusUrl", server.url("/missing")}, {"TextUrl", server.url("/missing")}, {"ImageUrl", server.url("/missing")}};
  loadObjects("Menu", {holder({errorPages})});
  // Waits on the two texts alone, since CpTexture stays 0 here and gives no sign of when its
  // request is done.
  ASSERT_TRUE(runUntil([&] { return !records(0).Link.empty() && !records(0).shouldShow.empty(); }));
  EXPECT_EQ(records(0).shouldShow, kErrorPage);
  EXPECT_EQ(records(0).Link, kErrorPage);
  runFor(50ms);
  EXPECT_EQ(records(0).CpTexture, 0);  // an error page is no picture
}

TEST_F(CpManagerTest, ALaterManagerRemovesItselfAndTheFirstKeepsItsRecordsAndDownloads) {
  loadObjects("Menu", {holder({record(0)})});
  cpManager& first = manager();
  step();
  writeObjects("Other", {holder({record(7)}), {{"name", "Marker"}}});
  engine().scenes().load("Other");
  step();
  ASSERT_NE(engine().scenes().find("Marker"), nullptr);
  EXPECT_EQ(cpManager::instance(), &first);
  ASSERT_TRUE(runUntil([&] { return complete(0); }));
  step();
  EXPECT_EQ(manager()._links.size(), 1u);
  EXPECT_EQ(engine().scenes().active().find("Promotion"), nullptr);
  EXPECT_NE(engine().scenes().persistent().find("Promotion"), nullptr);
  runFor(50ms);
  // Hit counts cannot be negative, so a sum of 0 means that none of the three parts of record 7
  // was requested.
  EXPECT_EQ(server.hits("/status/7") + server.hits("/image/7") + server.hits("/link/7"), 0);
}

TEST_F(CpManagerTest, LoadSceneChangesTheSceneAtTheEndOfTheFrameAndTheManagerStays) {
  writeObjects("Other", {{{"name", "Marker"}}});
  loadObjects("Menu", {holder({record(0)})});
  step();
  engine().types().call(manager(), "loadScene", Argument{std::string("Other")});
  // The call only queues the change, so the old scene stays active until the next step.
  EXPECT_EQ(engine().scenes().active().name(), "Menu");
  step();
  EXPECT_EQ(engine().scenes().active().name(), "Other");
  EXPECT_NE(cpManager::instance(), nullptr);
}

TEST_F(CpManagerTest, TheManagerEndsWithItsEngine) {
  loadObjects("Menu", {holder({record(0)})});
  EXPECT_NE(cpManager::instance(), nullptr);
  restartEngine();
  // The static instance pointer would dangle if it still pointed into the engine that ended.
  EXPECT_EQ(cpManager::instance(), nullptr);
}

class CpManagerLinksFile : public PromotionFixture {
 protected:
  // Gives the manager both an inline record 5 and a file, so that a test can tell which source was
  // used.
  void loadHolderReading(const std::string& file) {
    loadObjects("Menu",
                {{{"name", "Promotion"},
                  {"components",
                   {{{"type", "cpManager"}, {"_links", nlohmann::json::array({record(5)})}, {"linksFile", file}}}}}});
  }
};

TEST_F(CpManagerLinksFile, TakesTheRecordsFromTheFile) {
  folder().write("assets/config/promotion.json", nlohmann::json{{"_links", {record(1), record(2)}}}.dump());
  loadHolderReading("config/promotion.json");
  ASSERT_EQ(manager()._links.size(), 2u);
  EXPECT_EQ(records(0).name, "App 1");
  ASSERT_TRUE(runUntil([&] { return complete(0) && complete(1); }));
  EXPECT_EQ(server.hits("/image/5"), 0);
}

TEST_F(CpManagerLinksFile, ABadFileIsOneConsoleErrorAndNoRecords) {
  struct Case {
    const char* text;  // nullptr: no file at all
    const char* named;
  };
  // The case without a file comes first, before another one writes bad.json.
  for (const Case& c : {Case{nullptr, "cannot open"}, Case{"{\"_links\": [", "malformed"}, Case{"[]", "\"_links\""},
                        Case{"{\"_links\": [{\"Link\": \"x\"}]}", "_links/0/Link"}}) {
    SCOPED_TRACE(c.named);
    if (c.text) folder().write("assets/config/bad.json", c.text);
    loadHolderReading("config/bad.json");
    // The inline record 5 is gone too: a bad file does not fall back to it.
    EXPECT_THAT(manager()._links, IsEmpty());
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr(c.named)));
    EXPECT_THAT(complaints().front(), HasSubstr("config/bad.json"));
    // A new engine lets the next case load a first manager again; a later one in the same engine
    // would remove itself.
    restartEngine();
  }
}

}  // namespace
}  // namespace curbside::game
