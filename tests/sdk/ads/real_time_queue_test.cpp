/*
 * Tests the queue that holds delayed timers and posted callbacks until advance() moves its clock.
 * One advance first runs the timers that have come due, in order of due time, and then the
 * callbacks. The tests pin down what happens to work that is added while an advance is running,
 * since that decides both the order of events and whether an advance ends.
 */
#include "sdk/ads/real_time_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curbside::sdk {
namespace {

TEST(RealTimeQueueTest, TimersRunWhenDueInDueOrderThenPostedCallbacks) {
  RealTimeQueue queue;
  std::vector<std::string> order;
  queue.schedule(2.0, [&] { order.push_back("timer 2 s"); });
  queue.schedule(1.0, [&] { order.push_back("timer 1 s, first"); });
  queue.schedule(1.0, [&] { order.push_back("timer 1 s, second"); });
  queue.post([&] { order.push_back("callback"); });
  EXPECT_TRUE(order.empty());

  queue.advance(0.5);
  EXPECT_EQ(order, std::vector<std::string>{"callback"});

  // The clock goes from 0.5 to 2.5, past all three timers. The two due at 1 s keep the order in
  // which they were scheduled.
  queue.advance(2.0);
  EXPECT_EQ(order, (std::vector<std::string>{"callback", "timer 1 s, first", "timer 1 s, second", "timer 2 s"}));
  EXPECT_DOUBLE_EQ(queue.now(), 2.5);
}

TEST(RealTimeQueueTest, CallbackPostedByATimerArrivesInTheSameAdvance) {
  RealTimeQueue queue;
  int delivered = 0;
  queue.schedule(1.0, [&] { queue.post([&] { ++delivered; }); });
  queue.advance(1.0);
  EXPECT_EQ(delivered, 1);
}

// The first timer sees now() as 1.0, its due time, although the step goes to 5.0. Its followers
// are therefore due at 1.0 + 1.5 = 2.5, inside the step, and at 1.0 + 10.0 = 11.0, which the
// second advance just reaches.
TEST(RealTimeQueueTest, TimerScheduledByATimerCountsFromItsDueTimeAndRunsInTheSameStepWhenDue) {
  RealTimeQueue queue;
  std::vector<double> ranAt;
  queue.schedule(1.0, [&] {
    ranAt.push_back(queue.now());
    queue.schedule(1.5, [&] { ranAt.push_back(queue.now()); });
    queue.schedule(10.0, [&] { ranAt.push_back(queue.now()); });
  });
  queue.advance(5.0);
  EXPECT_EQ(ranAt, (std::vector<double>{1.0, 2.5}));
  EXPECT_DOUBLE_EQ(queue.now(), 5.0);
  queue.advance(6.0);
  EXPECT_EQ(ranAt, (std::vector<double>{1.0, 2.5, 11.0}));
}

TEST(RealTimeQueueTest, WorkAddedDuringAdvanceWaitsForTheNextAdvance) {
  RealTimeQueue queue;
  std::vector<std::string> order;
  queue.post([&] {
    order.push_back("first callback");
    queue.post([&] { order.push_back("posted by a callback"); });
    queue.schedule(0.0, [&] { order.push_back("zero-delay timer scheduled by a callback"); });
  });
  queue.advance(0.016);
  EXPECT_EQ(order, std::vector<std::string>{"first callback"});

  // Timers go before callbacks here too, so the timer runs first although it was added second.
  queue.advance(0.016);
  EXPECT_EQ(order, (std::vector<std::string>{"first callback", "zero-delay timer scheduled by a callback",
                                             "posted by a callback"}));
}

// A timer that reschedules itself with no delay would otherwise keep one advance busy without end.
// Two advances give two runs.
TEST(RealTimeQueueTest, ZeroDelayTimerScheduledByATimerDoesNotLoopWithinOneAdvance) {
  RealTimeQueue queue;
  int runs = 0;
  std::function<void()> again = [&] {
    ++runs;
    queue.schedule(0.0, again);
  };
  queue.schedule(0.0, again);
  queue.advance(0.0);
  queue.advance(0.0);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace curbside::sdk
