/*
 * Loads small scenes from JSON text, sets an animator's parameters, steps the engine in fixed
 * frames and reads back where the posed objects ended up. The shared scene has a pole whose arm
 * moves between two states: "up" needs the parameter goUp, while "down" needs none and so holds
 * whenever goUp is false. The tests rely on the fixture's first step having settled the arm in
 * "down", because the expected heights are measured from there. A small helper behaviour supplies
 * the hand goal, and the last test loads a scene of its own for poses that switch objects on and
 * off.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>

#include "engine/anim/register_anim_types.h"
#include "engine/core/type_builder.h"
#include "support/engine_fixture.h"

namespace curbside::test {
namespace {

// Reaches the animator's hand halfway to a fixed point in every inverse-kinematics pass.
class Reach : public Behaviour {
 public:
  // Set by the test after it adds the component. It must be set before the next step, since the
  // pass below uses it unchecked.
  Ref<Animator> animator;
  void onIkPass(int) override { animator->setHandGoal(0.5f, {10.f, 0.f, 0.f}); }
  static void registerType(TypeRegistry& types) { types.add<Reach>("Reach").field("animator", &Reach::animator); }
};

// The scene file puts the arm at height 5, which neither state uses, so a pose that was never
// applied shows up as a wrong height.
class AnimatorTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    registerAnimTypes(types);
    Reach::registerType(types);
  }
  void SetUp() override {
    loadScene("Barrier", R"({"objects": [{"id": "pole", "name": "Pole", "components": [
      {"type": "Animator", "parameters": ["spare"], "states": [
        {"name": "up", "parameter": "goUp", "duration": 1, "poses": [
          {"object": {"ref": "arm"}, "position": [0, 2, 0], "rotation": [0, 0, 90]}]},
        {"name": "down", "duration": 1, "poses": [
          {"object": {"ref": "arm"}, "position": [0, 0, 0], "rotation": [0, 0, 0]}]}]}],
      "children": [{"id": "arm", "name": "Arm", "position": [0, 5, 0]}, {"name": "Hand", "position": [0, 1, 0]}]}]})");
    animator = scene().find("Pole")->getComponent<Animator>();
    arm = scene().find("Pole/Arm");
    // One frame lets the animator enter "down". Without it the arm would still stand at 5 and the
    // eases below would start from the wrong place.
    step(1, 0.1);
  }
  float armHeight() const { return arm->transform().localPosition().y; }

  Animator* animator = nullptr;
  SceneObject* arm = nullptr;
};

// Only one frame of 0.1 s has run although "down" lasts a second. An eased entry would have left
// the arm near 4.86, so a height of 0 shows that the first state skips the ease.
TEST_F(AnimatorTest, FirstStateIsShownAtOnce) {
  ASSERT_NE(animator->activeState(), nullptr);
  EXPECT_EQ(animator->activeState()->name, "down");
  EXPECT_FLOAT_EQ(armHeight(), 0.f);
}

struct EaseCase {
  const char* label;
  float speed;
  float timeScale;
  int tenths;  // of a second of real time after the parameter changed
  float height;
  float roll;
};

class AnimatorEaseTest : public AnimatorTest, public ::testing::WithParamInterface<EaseCase> {};

// Speed and time scale are set before the parameter changes, so the whole ease runs under them.
TEST_P(AnimatorEaseTest, NewStateEasesInOverItsDurationInScaledTimeTimesSpeed) {
  const EaseCase& ease = GetParam();
  animator->speed = ease.speed;
  engine().clock().setTimeScale(ease.timeScale);
  animator->setBool("goUp", true);
  step(ease.tenths, 0.1);
  EXPECT_EQ(animator->activeState()->name, "up");
  EXPECT_NEAR(armHeight(), ease.height, 1e-4);
  EXPECT_NEAR(arm->transform().localEuler().z, ease.roll, 1e-3);
}

const EaseCase kEases[] = {
    {"Halfway", 1.f, 1.f, 5, 1.f, 45.f},
    {"SlowAtTheStart", 1.f, 1.f, 1, 2.f * 0.028f, 90.f * 0.028f},
    {"Arrived", 1.f, 1.f, 10, 2.f, 90.f},
    {"StaysArrived", 1.f, 1.f, 30, 2.f, 90.f},
    {"DoubleSpeedArrivesInHalfTheTime", 2.f, 1.f, 5, 2.f, 90.f},
    {"SpeedZeroHolds", 0.f, 1.f, 30, 0.f, 0.f},
    {"PausedGameHolds", 1.f, 0.f, 30, 0.f, 0.f},
};

INSTANTIATE_TEST_SUITE_P(States, AnimatorEaseTest, ::testing::ValuesIn(kEases),
                         [](const auto& info) { return std::string(info.param.label); });

// The ease must keep its progress while the speed is 0. Five tenths bring the arm to 1, twenty
// more leave it there, and the last five finish the second that was begun.
TEST_F(AnimatorTest, SpeedZeroStopsMidwayAndSpeedOneGoesOn) {
  animator->setBool("goUp", true);
  step(5, 0.1);
  animator->speed = 0.f;
  step(20, 0.1);
  EXPECT_NEAR(armHeight(), 1.f, 1e-4);
  animator->speed = 1.f;
  step(5, 0.1);
  EXPECT_NEAR(armHeight(), 2.f, 1e-4);
}

// The way back starts at the height reached, 1, and not at the "up" pose's 2. Half of its second
// later the arm is halfway from 1 to 0, at 0.5.
TEST_F(AnimatorTest, ChangingBackEasesFromWhereTheObjectIs) {
  animator->setBool("goUp", true);
  step(5, 0.1);
  animator->setBool("goUp", false);
  step(5, 0.1);
  EXPECT_NEAR(armHeight(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, UnknownParameterWarnsAndChangesNothing) {
  // Differs from the real parameter only in the case of its last letter, so names have to match
  // exactly.
  animator->setBool("goUP", true);
  EXPECT_TRUE(engine().log().contains("Animator on 'Pole' has no parameter 'goUP'"));
  EXPECT_FALSE(animator->getBool("goUP"));
  animator->setBool("spare", true);
  EXPECT_TRUE(animator->getBool("spare")) << "a listed parameter needs no state";
  step(3, 0.1);
  EXPECT_EQ(animator->activeState()->name, "down");
}

// The parameter is set while the object is off and must still count when it comes back. The ten
// frames afterwards cover the full second of "up".
TEST_F(AnimatorTest, ParametersKeepTheirValuesWhileInactive) {
  scene().find("Pole")->setActive(false);
  animator->setBool("goUp", true);
  step(5, 0.1);
  EXPECT_FLOAT_EQ(armHeight(), 0.f) << "an inactive animator poses nothing";
  scene().find("Pole")->setActive(true);
  step(10, 0.1);
  EXPECT_NEAR(armHeight(), 2.f, 1e-4);
}

// No pose moves the hand, so each pass has to start again from its place in the scene. If a pass
// started from the previous result, the second frame would already give (7.5, 0.25, 0) and ten
// frames would end almost at the goal.
TEST_F(AnimatorTest, HandGoalReachesFromTheAnimatedPoseWithoutBuildingUp) {
  SceneObject& hand = *scene().find("Pole/Hand");
  animator->hand = hand;
  scene().find("Pole")->addComponent<Reach>().animator = animator;
  step(10, 0.1);
  EXPECT_FLOAT_EQ(animator->handGoal().weight, 0.5f);
  EXPECT_TRUE(approxEqual(hand.transform().position(), {5.f, 0.5f, 0.f}))
      << "halfway from where the hand stands, (0, 1, 0), to (10, 0, 0), however many frames";
}

// The steps of 0.01 s are tiny beside the two-second durations, so a switch that waited for the
// ease to finish would be caught. The state "none" has no parameter and is listed last, which
// makes it the one that holds when both parameters are false.
TEST_F(AnimatorTest, AStateShowsAndHidesObjectsTheMomentItIsEntered) {
  loadScene("Hints", R"({"objects": [{"name": "Selector", "components": [
    {"type": "Animator", "states": [
      {"name": "park", "parameter": "isPark", "duration": 2, "poses": [
        {"object": {"ref": "parkGlow"}, "active": true}, {"object": {"ref": "driveGlow"}, "active": false}]},
      {"name": "drive", "parameter": "isDrive", "duration": 2, "poses": [
        {"object": {"ref": "parkGlow"}, "active": false}, {"object": {"ref": "driveGlow"}, "active": true}]},
      {"name": "none", "poses": [
        {"object": {"ref": "parkGlow"}, "active": false}, {"object": {"ref": "driveGlow"}, "active": false}]}]}],
    "children": [{"id": "parkGlow", "name": "ParkGlow"}, {"id": "driveGlow", "name": "DriveGlow"}]}]})");
  Animator& hints = *scene().find("Selector")->getComponent<Animator>();
  SceneObject& park = *scene().find("Selector/ParkGlow");
  SceneObject& drive = *scene().find("Selector/DriveGlow");
  step(1, 0.1);
  EXPECT_FALSE(park.activeSelf());
  EXPECT_FALSE(drive.activeSelf());
  hints.setBool("isDrive", true);
  step(1, 0.01);
  EXPECT_TRUE(drive.activeSelf()) << "not eased in over the state's two seconds";
  EXPECT_FALSE(park.activeSelf());
  // isDrive stays true here, so both states qualify and the order of the list decides.
  hints.setBool("isPark", true);  // listed first, so it wins
  step(1, 0.01);
  EXPECT_TRUE(park.activeSelf());
  EXPECT_FALSE(drive.activeSelf());
  hints.setBool("isPark", false);
  hints.setBool("isDrive", false);
  step(1, 0.01);
  EXPECT_FALSE(park.activeSelf());
  EXPECT_FALSE(drive.activeSelf());
}

}  // namespace
}  // namespace curbside::test
