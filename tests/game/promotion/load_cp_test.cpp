/*
 * Runs promotion tiles and their manager in a real engine against a loopback server that counts
 * requests by path. A tile picks its record from the manager by CpID, stays hidden until a picture
 * is there, and opens the record's link when clicked. On a first visit both the manager and the
 * tile fetch the image and link, which is why many expected counts are doubled. Later visits must
 * live on what the first one brought. The tests step frames until a state is reached, then often
 * run a little longer so that a surplus request would show up in the counts.
 */
#include "game/promotion/load_cp.h"

#include <gmock/gmock.h>

#include "engine/net/texture_store.h"
#include "promotion_fixture.h"

namespace curbside::game {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using LoadCpTest = PromotionFixture;

TEST_F(LoadCpTest, IsHiddenUntilItsImageArrivesThenShowsIt) {
  // The button is interactable in the data: the tile hides it all the same.
  nlohmann::json data = tile("Tile", 1);
  // Index 2 is the Button in the component order that tile() builds, so this line depends on that
  // order.
  data["components"][2]["interactable"] = true;
  data["children"][0]["active"] = true;
  loadObjects("Menu", {holder({record(0), record(1)}), data});
  step();
  expectHidden("Tile");
  ASSERT_TRUE(runUntil([&] { return shown("Tile"); }));
  expectShowing("Tile", 1);
}

TEST_F(LoadCpTest, ItsButtonOpensTheDownloadedLink) {
  loadObjects("Menu", {holder({record(0)}), tile("Tile", 0)});
  // The image and the link come by separate requests, so a shown tile does not prove that the link
  // is there. Clicking before both have arrived would make the test depend on timing.
  ASSERT_TRUE(runUntil([&] { return shown("Tile") && !records(0).Link.empty(); }));
  button("Tile").click();
  EXPECT_TRUE(engine().log().contains("link is " + linkText(0)));
  EXPECT_THAT(engine().openedAddresses(), ElementsAre(linkText(0)));
}

TEST_F(LoadCpTest, BlanksAroundADownloadedLinkAreLeftOutBeforeItIsChecked) {
  nlohmann::json padded = record(0);
  // This path serves the link as space, tab, link, carriage return, line feed. The address opened
  // must equal the bare link exactly.
  padded["TextUrl"] = server.url("/padded-link/0");
  loadObjects("Menu", {holder({padded}), tile("Tile", 0)});
  ASSERT_TRUE(runUntil([&] { return shown("Tile") && !records(0).Link.empty(); }));
  button("Tile").click();
  EXPECT_FALSE(engine().log().contains("Refused to open address"));
  EXPECT_THAT(engine().openedAddresses(), ElementsAre(linkText(0)));
}

TEST_F(LoadCpTest, ALinkThatIsNoWebOrStoreAddressIsRefusedByTheOpener) {
  nlohmann::json pointing = record(0);
  pointing["TextUrl"] = server.url("/missing");  // the error page becomes the link
  loadObjects("Menu", {holder({pointing}), tile("Tile", 0)});
  ASSERT_TRUE(runUntil([&] { return shown("Tile") && !records(0).Link.empty(); }));
  button("Tile").click();
  EXPECT_TRUE(engine().log().contains(std::string("link is ") + kErrorPage));
  EXPECT_TRUE(engine().log().contains("Refused to open address"));
  EXPECT_THAT(engine().openedAddresses(), IsEmpty());
}

TEST_F(LoadCpTest, ThePageAndTheManagerBothFetchOnTheFirstVisit) {
  loadObjects("Menu", {holder({record(0)}), tile("Tile", 0)});
  ASSERT_TRUE(runUntil([&] { return shown("Tile") && complete(0); }));
  // Two hits for each path are one from the manager and one from the tile. The status is asked for
  // once only.
  EXPECT_TRUE(runUntil([&] { return server.hits("/image/0") == 2 && server.hits("/link/0") == 2; }));
  // Reaching two does not rule out a third request, so frames go on for a while before the counts
  // are checked again.
  runFor(50ms);
  EXPECT_EQ(server.hits("/image/0"), 2);
  EXPECT_EQ(server.hits("/link/0"), 2);
  EXPECT_EQ(server.hits("/status/0"), 1);
}

TEST_F(LoadCpTest, ALaterVisitShowsAtOnceWithoutARequest) {
  writeObjects("Other", {{{"name", "Marker"}}});
  writeObjects("Menu", {holder({record(0), record(1)}), tile("First", 0), tile("Second", 1)});
  engine().scenes().loadNow("Menu");
  // The first visit: the manager and each tile fetch the image and the link.
  const auto fetches = [&] {
    return server.hits("/image/0") + server.hits("/image/1") + server.hits("/link/0") + server.hits("/link/1");
  };
  // Two records, two parts each and two requesters give 2 x 2 x 2 = 8. Waiting for all eight keeps
  // a late request of the first visit from being counted against the second.
  ASSERT_TRUE(runUntil([&] { return complete(0) && complete(1) && fetches() == 8; }));
  runFor(50ms);

  engine().scenes().load("Other");
  step();
  engine().scenes().load("Menu");
  step();  // the menu is loaded at the end of this frame
  step();  // ... and its tiles start in this one
  expectShowing("First", 0);
  expectShowing("Second", 1);
  // Comparing handles says more than comparing widths: the tile shows the record's own texture,
  // not a second download of the same picture.
  EXPECT_EQ(image("First").runtimeTexture, records(0).CpTexture);
  EXPECT_EQ(image("Second").runtimeTexture, records(1).CpTexture);
  runFor(50ms);
  EXPECT_EQ(fetches(), 8);
  EXPECT_EQ(server.hits("/status/0"), 1);
}

// Each visit to a menu used to ask again for every image that had failed: a failure stands for the whole run.
TEST_F(LoadCpTest, APartThatFailedIsNotAskedForAgainOnALaterVisit) {
  nlohmann::json bad = record(0);
  bad["ImageUrl"] = server.url("/missing");
  writeObjects("Other", {{{"name", "Marker"}}});
  writeObjects("Menu", {holder({bad}), tile("Bad", 0)});
  engine().scenes().loadNow("Menu");
  // The manager and the tile have each tried the bad image once. The link still arrives, as the
  // parts of a record succeed or fail separately.
  ASSERT_TRUE(runUntil([&] { return server.hits("/missing") == 2 && !records(0).Link.empty(); }));
  runFor(50ms);
  // Even one retry per visit would raise the count from 2 to 4.
  for (int visit = 0; visit < 2; ++visit) {
    engine().scenes().load("Other");
    step();
    engine().scenes().load("Menu");
    runFor(100ms);
  }
  EXPECT_EQ(server.hits("/missing"), 2);
  expectHidden("Bad");
}

TEST_F(LoadCpTest, WithoutAServerEveryTileStaysHiddenAndNothingComplains) {
  loadObjects("Menu", {holder({unreachableRecord(), unreachableRecord()}), tile("First", 0), tile("Second", 1)});
  runFor(300ms);
  expectHidden("First");
  expectHidden("Second");
  // Refused connections count as normal here, so nothing at warning level or above may be logged.
  EXPECT_THAT(complaints(), IsEmpty());
  button("First").click();
  EXPECT_FALSE(engine().log().contains("link is"));
}

// The parameter is the server path that the first record's image address points to.
class LoadCpUnusableImage : public PromotionFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(LoadCpUnusableImage, LeavesTheTileHiddenAndTheGameRunning) {
  nlohmann::json bad = record(0);
  bad["ImageUrl"] = server.url(GetParam());
  loadObjects("Menu", {holder({bad, record(1)}), tile("Bad", 0), tile("Good", 1)});
  // The server counts a hit before it answers, so two hits only mean that both requests came in.
  // The extra frames that follow give the answers time to be handled before the tile is checked.
  ASSERT_TRUE(runUntil([&] { return shown("Good") && complete(1) && server.hits(GetParam()) == 2; }));
  runFor(50ms);
  expectHidden("Bad");
  EXPECT_EQ(records(0).CpTexture, 0);
  EXPECT_EQ(records(0).Link, linkText(0));
  expectShowing("Good", 1);
}

INSTANTIATE_TEST_SUITE_P(Bodies, LoadCpUnusableImage,
                         ::testing::Values("/oversize.png", "/huge.png", "/missing", "/plain"));

TEST_F(LoadCpTest, WithoutItsRecordATileStaysHiddenAndSaysSo) {
  struct Case {
    bool withManager;
    int cpId;
  };
  // With one record in the manager, index 1 is just past the end and -1 lies before the start. In
  // the last case index 0 has no manager to look in.
  for (const Case& c : {Case{true, 1}, Case{true, -1}, Case{false, 0}}) {
    SCOPED_TRACE(c.cpId);
    std::vector<nlohmann::json> objects = {tile("Tile", c.cpId)};
    // The manager's one record refuses connections, so every hit on the server would be the tile's own.
    if (c.withManager) objects.push_back(holder({unreachableRecord()}));
    loadObjects("Menu", objects);
    step();
    expectHidden("Tile");
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr("CpID " + std::to_string(c.cpId))));
    // The operation is called directly because the hidden tile's button is not interactable, so
    // this also covers a call that does not come from a click.
    engine().types().call(*object("Tile").getComponent<LoadCp>(), "OpenLink");
    EXPECT_FALSE(engine().log().contains("link is"));
    // Each case expects exactly one complaint, so the next one has to start with an empty log.
    restartEngine();
  }
  for (const char* path : {"/image/0", "/image/1", "/status/0", "/status/1", "/link/0", "/link/1"}) {
    EXPECT_EQ(server.hits(path), 0) << path;
  }
}

}  // namespace
}  // namespace curbside::game
