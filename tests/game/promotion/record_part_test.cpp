/*
 * Follows one part of a record from request to storage, without a tile or manager. requestPart
 * starts the transfer for the chosen part, frames run until it is done, and storePart then puts
 * the result into the record and tells whether it did.
 */
#include "game/promotion/record_part.h"

#include <gmock/gmock.h>

#include "engine/net/texture_store.h"
#include "game/promotion/links.h"
#include "promotion_fixture.h"

namespace curbside::game {
namespace {

struct PartCase {
  RecordPart part;
  const char* path;  // on the server; nullptr for the closed port
  bool stored;
  // A pointer to member lets one test body check whichever text field the case is about.
  std::string Links::*text;  // the text field that takes the body, or nullptr
  std::string body;
  // GoogleTest finds this by argument lookup and uses it to describe the parameter in its output.
  friend void PrintTo(const PartCase& c, std::ostream* out) {
    *out << "part " << static_cast<int>(c.part) << " from " << (c.path ? c.path : "a closed port");
  }
};

class RecordPartTest : public PromotionFixture, public ::testing::WithParamInterface<PartCase> {};

TEST_P(RecordPartTest, StoresWhatACompletedResponseBrought) {
  const PartCase& c = GetParam();
  const std::string address = c.path ? server.url(c.path) : closed.url("/gone");
  Links record;
  // All three addresses are the same, so the case's path is reached whichever part is requested.
  record.statusUrl = record.ImageUrl = record.TextUrl = address;
  // The marker text shows which field was written: after a Link case only Link may differ from
  // "before".
  record.shouldShow = record.Link = "before";
  auto request = requestPart(engine(), record, c.part);
  ASSERT_TRUE(runUntil([&] { return request->done(); }));
  EXPECT_EQ(storePart(engine(), record, c.part, *request), c.stored);
  if (c.path) {
    EXPECT_EQ(server.hits(c.path), 1);
  }
  for (std::string Links::*field : {&Links::shouldShow, &Links::Link}) {
    EXPECT_EQ(record.*field, field == c.text ? c.body : "before");
  }
  if (c.text) {
    EXPECT_TRUE(engine().log().contains(c.body));
  }
  const bool pictured = c.part == RecordPart::Image && c.stored;
  EXPECT_EQ(record.CpTexture != 0, pictured);
  if (pictured) {
    // The only image case that is stored uses /image/4, whose picture is 4 + 2 = 6 pixels wide.
    EXPECT_EQ(TextureStore::of(engine()).find(record.CpTexture)->width, tileWidth(4));
  }
}

// A 404 is still a completed response, so the text parts store its page as their value, while the
// image part stores nothing. With the closed port there is no response, and every part leaves the
// record as it was.
INSTANTIATE_TEST_SUITE_P(
    Answers, RecordPartTest,
    ::testing::Values(PartCase{RecordPart::Status, "/status/3", true, &Links::shouldShow, statusText(3)},
                      PartCase{RecordPart::Link, "/link/3", true, &Links::Link, linkText(3)},
                      PartCase{RecordPart::Image, "/image/4", true, nullptr, ""},
                      PartCase{RecordPart::Status, "/missing", true, &Links::shouldShow, kErrorPage},
                      PartCase{RecordPart::Link, "/missing", true, &Links::Link, kErrorPage},
                      PartCase{RecordPart::Image, "/missing", false, nullptr, ""},
                      PartCase{RecordPart::Image, "/plain", false, nullptr, ""},
                      PartCase{RecordPart::Image, "/huge.png", false, nullptr, ""},
                      PartCase{RecordPart::Image, "/oversize.png", false, nullptr, ""},
                      PartCase{RecordPart::Status, nullptr, false, nullptr, ""},
                      PartCase{RecordPart::Link, nullptr, false, nullptr, ""},
                      PartCase{RecordPart::Image, nullptr, false, nullptr, ""}));

}  // namespace
}  // namespace curbside::game
