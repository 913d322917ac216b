/*
 * Checks how key, button and mouse events fed between frames are read back within a frame. Going
 * down and going up are edges that last for one frame, held is a state that persists, and movement
 * and scrolling add up until endFrame() clears them. A test therefore feeds events, reads, and
 * then calls endFrame() before it feeds the next frame. The edge table runs once for keys and once
 * for mouse buttons, so both must obey the same rules.
 */
#include "engine/core/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace curbside {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

enum class Feed { Press, Release };

// The three are independent: down and up tell what happened since the last endFrame(), held tells
// the state after the last event.
struct Reading {
  bool down;
  bool up;
  bool held;
};

// What is fed before a frame, and what that frame reads.
struct Frame {
  // Applied in this order before the frame is read; an empty list is a frame without events.
  std::vector<Feed> feeds;
  Reading reading;
};

struct EdgeCase {
  const char* name;
  std::vector<Frame> frames;
};

// A press and release between two frames still shows both edges although the key is no longer
// held, so a quick tap is not lost. Release followed by press gives all three at once. A repeated
// press makes no new down edge, and a release without a press makes no up edge.
const EdgeCase kEdgeCases[] = {
    {"pressHoldRelease",
     {{{Feed::Press}, {true, false, true}},
      {{}, {false, false, true}},
      {{}, {false, false, true}},
      {{Feed::Release}, {false, true, false}},
      {{}, {false, false, false}}}},
    {"pressAndReleaseBetweenTwoFrames",
     {{{Feed::Press, Feed::Release}, {true, true, false}}, {{}, {false, false, false}}}},
    {"repeatedPressWhileHeld", {{{Feed::Press}, {true, false, true}}, {{Feed::Press}, {false, false, true}}}},
    {"releaseWithoutPress", {{{Feed::Release}, {false, false, false}}}},
    {"releaseAndPressAgain",
     {{{Feed::Press}, {true, false, true}},
      {{Feed::Release, Feed::Press}, {true, true, true}},
      {{}, {false, false, true}}}},
};

class EdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeTest, KeysReadEachEdgeForExactlyOneFrame) {
  // One Input lives through all frames of a case, because the later readings depend on the state
  // left by earlier ones.
  Input input;
  for (std::size_t i = 0; i < GetParam().frames.size(); ++i) {
    const Frame& frame = GetParam().frames[i];
    for (Feed feed : frame.feeds) feed == Feed::Press ? input.press(Key::Return) : input.release(Key::Return);
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(input.keyDown(Key::Return), frame.reading.down);
    EXPECT_EQ(input.keyUp(Key::Return), frame.reading.up);
    EXPECT_EQ(input.keyHeld(Key::Return), frame.reading.held);
    // Ends the edges but not the held state. Without it, the second frame of "pressHoldRelease"
    // would read down again.
    input.endFrame();
  }
}

TEST_P(EdgeTest, MouseButtonsReadEachEdgeForExactlyOneFrame) {
  Input input;
  for (std::size_t i = 0; i < GetParam().frames.size(); ++i) {
    const Frame& frame = GetParam().frames[i];
    // Button 2 is the highest valid index, as the error test below shows with 3.
    for (Feed feed : frame.feeds) feed == Feed::Press ? input.pressMouse(2) : input.releaseMouse(2);
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(input.mouseDown(2), frame.reading.down);
    EXPECT_EQ(input.mouseUp(2), frame.reading.up);
    EXPECT_EQ(input.mouseHeld(2), frame.reading.held);
    input.endFrame();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EdgeTest, ::testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Input, EachKeyAndButtonIsItsOwn) {
  // Key::Count serves as the end of the key range. Each round starts with a fresh Input, so
  // exactly one key can be held.
  for (std::size_t pressed = 0; pressed < static_cast<std::size_t>(Key::Count); ++pressed) {
    Input input;
    input.press(static_cast<Key>(pressed));
    for (std::size_t other = 0; other < static_cast<std::size_t>(Key::Count); ++other) {
      EXPECT_EQ(input.keyHeld(static_cast<Key>(other)), other == pressed) << pressed << " " << other;
    }
    for (int button = 0; button < Input::kMouseButtonCount; ++button) EXPECT_FALSE(input.mouseHeld(button));
  }
  Input input;
  input.pressMouse(1);
  EXPECT_FALSE(input.mouseHeld(0));
  EXPECT_TRUE(input.mouseHeld(1));
  EXPECT_FALSE(input.mouseHeld(2));
}

TEST(Input, AxesSumTheFrameAndReset) {
  Input input;
  input.moveMouse(3.f, -2.f);
  input.moveMouse(1.f, 1.f);
  input.scroll(0.5f);
  input.scroll(0.25f);
  input.setMousePosition({640.f, 360.f});
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 4.f);
  EXPECT_FLOAT_EQ(input.axis("Mouse Y"), -1.f);
  EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), 0.75f);
  // Movement and scrolling belong to one frame and go back to zero, whereas the pointer position
  // is a state and stays.
  input.endFrame();
  EXPECT_EQ(input.axis("Mouse X"), 0.f);
  EXPECT_EQ(input.axis("Mouse Y"), 0.f);
  EXPECT_EQ(input.axis("Mouse ScrollWheel"), 0.f);
  EXPECT_EQ(input.mousePosition(), glm::vec2(640.f, 360.f));
}

TEST(Input, UnknownAxisOrButtonIsAnError) {
  Input input;
  // Axis names must match exactly: different case, a trailing blank and the empty name are all
  // refused, and the message quotes the name as given.
  for (const char* name : {"Horizontal", "mouse x", "Mouse X ", ""}) {
    EXPECT_THAT([&] { input.axis(name); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("\"" + std::string(name) + "\"")));
  }
  EXPECT_THAT([&] { input.mouseHeld(3); }, ThrowsMessage<std::invalid_argument>(HasSubstr("mouse button 3")));
  EXPECT_THROW(input.pressMouse(-1), std::invalid_argument);
}

TEST(Input, BackIsEscapeGoingDown) {
  Input input;
  input.press(Key::Return);
  EXPECT_FALSE(input.backPressed());
  input.press(Key::Escape);
  EXPECT_TRUE(input.backPressed());
  // Escape is still held after this, yet back reads false, as it follows the down edge and not the
  // held state. The release does not trigger it either.
  input.endFrame();
  EXPECT_FALSE(input.backPressed());
  input.release(Key::Escape);
  EXPECT_FALSE(input.backPressed());
}

}  // namespace
}  // namespace curbside
