/*
 * Checks how ClaimEvent calls its handlers: in the order they subscribed, and with handlers
 * leaving between raises or during one.
 */
#include "sdk/dailyrewards/claim_event.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace curbside::sdk {
namespace {

using ::testing::ElementsAre;

TEST(ClaimEventTest, HandlersHearTheDayInOrderUntilTheyLeave) {
  ClaimEvent event;
  std::vector<std::string> heard;
  const auto first = event.subscribe([&](int day) { heard.push_back("first " + std::to_string(day)); });
  event.subscribe([&](int day) { heard.push_back("second " + std::to_string(day)); });
  event.raise(3);
  event.unsubscribe(first);
  // Leaving twice is harmless: the other handler stays and still hears day 4.
  event.unsubscribe(first);
  event.raise(4);
  EXPECT_THAT(heard, ElementsAre("first 3", "second 3", "second 4"));
  EXPECT_EQ(event.handlerCount(), 1u);
}

TEST(ClaimEventTest, HandlerMayLeaveWhileTheEventRuns) {
  ClaimEvent event;
  std::vector<int> heard;
  // Declared before the handler, which captures it by reference and reads the id that subscribe()
  // has returned by then.
  ClaimEvent::Subscription self = 0;
  self = event.subscribe([&](int day) {
    heard.push_back(day);
    event.unsubscribe(self);
  });
  event.subscribe([&](int day) { heard.push_back(day * 10); });
  event.raise(1);
  event.raise(2);
  // The 10 shows that the second handler still ran in the raise during which the first one left.
  EXPECT_THAT(heard, ElementsAre(1, 10, 20));
}

}  // namespace
}  // namespace curbside::sdk
