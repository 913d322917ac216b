#include "game/cameras/camera_movement.h"

#include <gtest/gtest.h>

#include <vector>

#include "camera_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"

namespace curbside::game {
namespace {

constexpr double kFrame = 0.05;

class CameraMovementTest : public CameraFixture {
 protected:
  // A free camera placed at `position`, turned by a yaw of 90 degrees so that its own axes differ from the world's.
  void loadFree(nlohmann::json movement = nlohmann::json::object(), glm::vec3 position = {1.f, 2.f, 3.f}) {
    movement["type"] = "CameraMovement";
    loadObjects({{{"name", "camera"},
                  {"position", {position.x, position.y, position.z}},
                  {"rotation", {0, 90, 0}},
                  {"components", {movement}}}});
  }
  Transform& camera() { return pose("camera"); }
  Input& input() { return engine().input(); }
  // One frame with the mouse moved by (x, y) axis units.
  void drag(float x, float y) {
    input().moveMouse(x, y);
    step(1, kFrame);
  }
};

struct KeysCase {
  std::vector<Key> held;
  glm::vec3 direction;  // world displacement per second at speed 1
  friend void PrintTo(const KeysCase& c, std::ostream* out) {
    *out << c.held.size() << " keys toward (" << c.direction.x << ", " << c.direction.y << ", " << c.direction.z << ")";
  }
};

class CameraMovementKeys : public CameraMovementTest, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(CameraMovementKeys, MoveAlongTheWorldAxesWhateverTheCameraFaces) {
  loadFree({{"speed", 3.f}});
  for (Key key : GetParam().held) input().press(key);
  step(10, kFrame);  // half a second
  EXPECT_TRUE(
      glm::all(glm::epsilonEqual(camera().position(), glm::vec3(1.f, 2.f, 3.f) + GetParam().direction * 1.5f, 1e-4f)));
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, CameraMovementKeys,
    ::testing::Values(KeysCase{{Key::Right}, {1, 0, 0}}, KeysCase{{Key::Left}, {-1, 0, 0}},
                      KeysCase{{Key::Up}, {0, 0, 1}}, KeysCase{{Key::Down}, {0, 0, -1}},
                      KeysCase{{Key::Right, Key::Left}, {0, 0, 0}}, KeysCase{{Key::Up, Key::Down}, {0, 0, 0}},
                      KeysCase{{Key::Right, Key::Up}, {1, 0, 1}},  // sqrt(2) x speed along the diagonal
                      KeysCase{{Key::Left, Key::Down, Key::Right}, {0, 0, -1}}));

TEST_F(CameraMovementTest, ScrollMovesAlongTheWorldDiagonalByZoomSpeedPerUnit) {
  loadFree();
  input().scroll(1.f);
  step(1, kFrame);
  EXPECT_TRUE(approxEqual(camera().position(), {1.f, 4.f, 5.f}));
  input().scroll(-0.5f);
  step(1, 0.01);  // the step does not depend on the frame's length
  EXPECT_TRUE(approxEqual(camera().position(), {1.f, 3.f, 4.f}));
  step(3, kFrame);
  EXPECT_TRUE(approxEqual(camera().position(), {1.f, 3.f, 4.f}));
}

TEST_F(CameraMovementTest, MouseMovementWithoutThePrimaryButtonChangesNothing) {
  loadFree();
  const glm::quat placed = camera().rotation();
  input().pressMouse(1);
  drag(3.f, 2.f);
  drag(-1.f, 5.f);
  EXPECT_EQ(camera().rotation(), placed);
  EXPECT_EQ(camera().position(), glm::vec3(1.f, 2.f, 3.f));
}

TEST_F(CameraMovementTest, TheFirstDragStartsFromYawAndPitchZeroNotThePlacedRotation) {
  loadFree();
  input().pressMouse(0);
  drag(0.f, 0.f);
  EXPECT_TRUE(sameRotation(camera().localRotation(), glm::quat(1.f, 0.f, 0.f, 0.f)));
}

TEST_F(CameraMovementTest, MouseUpTiltsTheViewUpWithinThePitchRange) {
  loadFree();
  input().pressMouse(0);
  drag(0.f, 2.f);  // 100 x 2 x 0.05 = 10 degrees up
  EXPECT_NEAR(camera().localEuler().x, 350.f, 1e-3f);
  EXPECT_GT(camera().forward().y, 0.f);
  drag(0.f, 100.f);
  EXPECT_NEAR(camera().localEuler().x, 315.f, 1e-3f);  // held at 45 up
  drag(0.f, -3.f);                                     // at once 15 down from the limit, not from where the mouse went
  EXPECT_NEAR(camera().localEuler().x, 330.f, 1e-3f);
  drag(0.f, -100.f);
  EXPECT_NEAR(camera().localEuler().x, 45.f, 1e-3f);
}

TEST_F(CameraMovementTest, YawGrowsWithoutBound) {
  loadFree({{"sensX", 200.f}});
  input().pressMouse(0);
  for (int frame = 0; frame < 9; ++frame) drag(5.f, 0.f);  // 50 degrees a frame: 450 in all
  EXPECT_NEAR(camera().localEuler().y, 90.f, 1e-3f);
  drag(-10.f, 0.f);  // back by 100: 350, the same way round
  EXPECT_NEAR(camera().localEuler().y, 350.f, 1e-3f);
}

TEST_F(CameraMovementTest, KeysScrollAndLookWorkInOneFrame) {
  loadFree();
  input().press(Key::Right);
  input().scroll(1.f);
  input().pressMouse(0);
  drag(1.f, 0.f);
  EXPECT_TRUE(approxEqual(camera().position(), {1.1f, 4.f, 5.f}));
  EXPECT_NEAR(camera().localEuler().y, 5.f, 1e-3f);
}

}  // namespace
}  // namespace curbside::game
