/*
 * Drives a real vehicle in and out of a DestinationPoint zone and checks what each kind of zone
 * does: final bays, turn and signal zones, stop points and hand-over bays. A test loads the scene
 * with a tag that selects the kind, then teleports or parks the car and steps the physics so that
 * the zone gets its reports. Results are read from the scene objects, the shared GameConstants
 * record and the log. Delays are checked on both sides, just before and just after they run out,
 * so the tests depend on the fixed step length.
 */
#include "game/world/objectives/destination_point.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/ui/text.h"
#include "game/gameplay/level_manager.h"
#include "game/world/objectives/data/zones_fixture.h"
#include "game/world/objectives/obstacles.h"
#include "game/world/props/my_look_at.h"
#include "game/world/props/rotate_around.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_system.h"

namespace curbside::game {
namespace {

constexpr glm::vec3 kOutside{0.f, 0.05f, -30.f};  // clear of the zone, the cones and the second car
constexpr glm::vec3 kInside{0.f, 0.05f, 0.f};
// The zones' timing, in scaled seconds from the moment that starts it.
constexpr double kCompleteSeconds = 6.5;       // parked in the final bay until the level completes
constexpr double kIndicatorsOffSeconds = 0.2;  // a turn zone's or stop point's score until the indicators go off
constexpr double kUIActiveSeconds = 0.1;       // a hand-over until the driving display shows again

class DestinationPointTest : public ZonesFixture {
 protected:
  DestinationPoint& zone() { return component<DestinationPoint>("Zone"); }
  RigidBody& carBody() { return component<RigidBody>("Car"); }
  vehicle::VehicleCamera& mainCamera() { return component<vehicle::VehicleCamera>("MainCamera"); }
  // Null while no player vehicle is registered.
  vehicle::VehicleController* activePlayer() { return vehicle::VehicleSystem::of(engine()).activePlayerVehicle(); }
  bool completed() { return active("Panels/LevelComplete"); }
  // The zones take neutral gear as parked. Nothing here puts the car back in drive, so it counts
  // as parked for the rest of the test.
  void park() { car().neutralGear = true; }
  // Drives out of the zone and back to the spot where the car started, one exit and one entry report apart.
  void leaveAndComeBack() {
    // A teleport alone reports nothing: the physics steps after each move let the zone notice the
    // exit and then the entry.
    moveCar(kOutside);
    physicsSteps(3);
    moveCar(kInside);
    physicsSteps(3);
  }
};

// The tag "Untagged" shows that aiming the arrows does not depend on the kind of zone.
TEST_F(DestinationPointTest, EveryZonePointsTheArrowsAtItselfWhenItStarts) {
  loadZones(5, "Untagged");
  for (const char* arrow : {"Arrow1", "Arrow2"}) {
    EXPECT_EQ(component<MyLookAt>(arrow).target.get(), &object("Zone")) << arrow;
  }
}

// Pausing during the delay postpones the completion by the length of the pause.
class FinalBay : public DestinationPointTest, public ::testing::WithParamInterface<double> {};

TEST_P(FinalBay, InDriveOnlyHintsThenParkingCompletesOnceAfterTheDelay) {
  const double pauseSeconds = GetParam();
  loadZones(5, "End");
  // The settling steps in loadZones() already produced stay reports, so only the difference
  // counts: 10 steps with 2 colliders give 20.
  const int staysBefore = component<test::PhysicsJournal>("Zone").stays;
  physicsSteps(10);
  EXPECT_EQ(component<test::PhysicsJournal>("Zone").stays - staysBefore, 20);  // hull and cabin, every step
  EXPECT_EQ(look("Zone/Sticker"), "Inside");
  EXPECT_TRUE(gearHint("isPark"));
  EXPECT_FALSE(zone().oneTimeCheck);
  EXPECT_FALSE(carBody().isKinematic());
  EXPECT_FALSE(active("FinalCam"));
  // The car has stood in the bay for many steps by now, yet in drive the zone only shows its
  // marking and the park hint.
  EXPECT_EQ(linesLogged("player triggered"), 0);

  park();
  physicsSteps(1);
  EXPECT_EQ(linesLogged("player triggered"), 1);
  EXPECT_TRUE(carBody().isKinematic());
  EXPECT_TRUE(active("FinalCam"));
  EXPECT_FALSE(active("Canvas"));
  EXPECT_FALSE(active("Canvas/CarController"));

  // At time scale 0 the run lasts pauseSeconds but adds no scaled time, so the completion delay
  // must not move on.
  engine().clock().setTimeScale(0.f);
  run(pauseSeconds, Clock::kFixedStep);
  engine().clock().setTimeScale(1.f);
  // Stops at 6.44 s of scaled time, short of the 6.5 s delay. The four physics steps below add
  // 0.08 s and reach 6.52 s.
  run(kCompleteSeconds - 0.06, Clock::kFixedStep);
  EXPECT_FALSE(completed());
  physicsSteps(4);
  EXPECT_TRUE(completed());
  // Completing level 5 moves on to level 6 and pays 500 into a currency preference that was unset.
  EXPECT_EQ(GameConstants::get().activeLevel, 6);
  EXPECT_FLOAT_EQ(engine().preferences().getFloat(GameConstants::currency, 0.f), 500.f);
  EXPECT_FALSE(active("FinalCam"));
  EXPECT_FALSE(active("Mirror"));
  EXPECT_FALSE(active("CompleteCamera"));
  EXPECT_TRUE(active("Canvas"));
  EXPECT_TRUE(active("MainCamera"));

  // Outlasts a whole further delay, so a completion scheduled twice would show as another log line
  // or a level other than 6.
  run(kCompleteSeconds + 1.0, Clock::kFixedStep);  // still standing in the bay, parked
  EXPECT_EQ(linesLogged("player triggered"), 1);
  EXPECT_EQ(GameConstants::get().activeLevel, 6);
}

INSTANTIATE_TEST_SUITE_P(Pauses, FinalBay, ::testing::Values(0.0, 4.0),
                         [](const auto& info) { return info.param > 0 ? "PausedFourSeconds" : "Unpaused"; });

TEST_F(DestinationPointTest, LeavingAFinalBayBeforeParkingRestoresTheMarkingAndClearsTheHint) {
  loadZones(5, "End");
  ASSERT_EQ(look("Zone/Sticker"), "Inside");
  moveCar(kOutside);
  physicsSteps(2);
  EXPECT_EQ(look("Zone/Sticker"), "Marking");
  EXPECT_FALSE(gearHint("isPark"));
  EXPECT_FALSE(zone().oneTimeCheck);
  // The completion is scheduled only by parking, so driving through leaves nothing behind that
  // could fire later.
  EXPECT_FALSE(zone().isCallPending());
}

TEST_F(DestinationPointTest, VehiclesNotTaggedPlayerAreIgnored) {
  loadZones(5, "End");
  // The car settled in the zone while still tagged as the player, so the hint and the marking are
  // already on. Both are put back by hand, so that any later change must come from the retagged
  // vehicle.
  gpm().gearAnimator().setBool("isPark", false);
  zone().changeFinish1();
  // The tag is changed on the two child colliders, since it is their contacts that the zone
  // receives.
  for (const char* collider : {"Car/Hull", "Car/Cabin"}) object(collider).setTag("Enemy");
  park();
  leaveAndComeBack();
  EXPECT_EQ(look("Zone/Sticker"), "Marking");
  EXPECT_FALSE(gearHint("isPark"));
  EXPECT_FALSE(carBody().isKinematic());
  EXPECT_FALSE(zone().isCallPending());
}

struct ScoringCase {
  const char* tag;
  // A pointer to member chooses which flag of the GameConstants record this kind of zone looks at,
  // so one test body serves all kinds.
  bool GameConstants::*flag;
  bool flagSet;
  int points;
  // Doubles as the name of the test instance, so it must be unique among the cases and contain no
  // spaces.
  const char* line;
  bool indicatorsOff;  // the indicator is switched off 0.2 s after scoring
};

class ScoringZone : public DestinationPointTest, public ::testing::WithParamInterface<ScoringCase> {};

TEST_P(ScoringZone, ScoresOnceOnLeavingAndDeactivates) {
  const ScoringCase& c = GetParam();
  loadZones(5, c.tag);
  // Set before the car moves, because the zone reads the flag when the vehicle leaves.
  GameConstants::get().*c.flag = c.flagSet;
  // Left in each case, even for the right turn: the points follow the flag above, and the
  // indicator is only watched for being switched off.
  car().indicatorState = vehicle::IndicatorState::Left;
  EXPECT_EQ(gpm().score, 0);

  moveCar(kOutside);
  physicsSteps(2);
  EXPECT_EQ(gpm().score, c.points);
  EXPECT_EQ(linesLogged(c.line), 1);
  EXPECT_TRUE(zone().turnCheck);
  EXPECT_FALSE(active("Zone"));
  // Runs 0.16 s, then 0.06 s more, so the checks fall on either side of the 0.2 s delay. The zone
  // is inactive by then, and the delayed call must run all the same.
  run(kIndicatorsOffSeconds - 0.04, Clock::kFixedStep);
  EXPECT_EQ(car().indicatorState, vehicle::IndicatorState::Left);
  run(0.06, Clock::kFixedStep);
  EXPECT_EQ(car().indicatorState, c.indicatorsOff ? vehicle::IndicatorState::Off : vehicle::IndicatorState::Left);

  moveCar(kInside);  // a second pass through the spot gives nothing
  physicsSteps(3);
  moveCar(kOutside);
  physicsSteps(3);
  EXPECT_EQ(gpm().score, c.points);
  EXPECT_EQ(linesLogged(c.line), 1);
}

// A set flag earns 10 points and a cleared one 5. Signal zones score alike but leave the indicator
// on.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ScoringZone,
    ::testing::Values(ScoringCase{"Left", &GameConstants::leftCheck, true, 10, "leftExitTUrnON", true},
                      ScoringCase{"Left", &GameConstants::leftCheck, false, 5, "leftExitTUrnOFF", true},
                      ScoringCase{"Right", &GameConstants::rightCheck, true, 10, "rightExitTUrnON", true},
                      ScoringCase{"Right", &GameConstants::rightCheck, false, 5, "rightExitTUrnOFF", true},
                      ScoringCase{"Signal", &GameConstants::signalSignCheck, true, 10, "singalExitTUrnON", false},
                      ScoringCase{"Signal", &GameConstants::signalSignCheck, false, 5, "singalExitTUrnOFF", false}),
    [](const auto& info) { return std::string(info.param.line); });

struct StopCase {
  bool hazardLights;
  int points;
  const char* line;
};

// The points depend on the hazard flag, while the moment of scoring depends on parking.
class StopPoint : public DestinationPointTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopPoint, EnteredInDriveCountsOnlyOnceParked) {
  const StopCase& c = GetParam();
  loadZones(5, "Hazard");
  GameConstants::get().hazardCheck = c.hazardLights;
  // The car's own indicator is set to All in both cases, yet the second scores only 5: the zone
  // goes by hazardCheck, not by the vehicle's indicator.
  car().indicatorState = vehicle::IndicatorState::All;
  physicsSteps(10);
  EXPECT_EQ(look("Zone/Sticker"), "Inside");
  EXPECT_TRUE(gearHint("isPark"));
  EXPECT_FALSE(gearHint("isDrive"));
  EXPECT_EQ(gpm().score, 0);
  EXPECT_EQ(GameConstants::get().stopPoints, 0);
  EXPECT_TRUE(active("Zone"));

  // No new entry is needed: the next step with the car still inside notices the neutral gear.
  park();
  physicsSteps(1);
  EXPECT_EQ(gpm().score, c.points);
  EXPECT_EQ(linesLogged(c.line), 1);
  EXPECT_EQ(GameConstants::get().stopPoints, 1);
  EXPECT_FALSE(active("Zone"));
  EXPECT_FALSE(active("StopHint"));
  EXPECT_TRUE(component<AudioSource>("Sounds/Taa").isPlaying());
  EXPECT_TRUE(gearHint("isDrive"));
  run(kIndicatorsOffSeconds - 0.04, Clock::kFixedStep);
  EXPECT_EQ(car().indicatorState, vehicle::IndicatorState::All);
  run(0.06, Clock::kFixedStep);  // though the zone is inactive
  EXPECT_EQ(car().indicatorState, vehicle::IndicatorState::Off);
  // Counted again after the delay, to show that the stop was not added twice.
  EXPECT_EQ(GameConstants::get().stopPoints, 1);
}

INSTANTIATE_TEST_SUITE_P(HazardLights, StopPoint,
                         ::testing::Values(StopCase{true, 10, "hazardExitTUrnON"},
                                           StopCase{false, 5, "hazardExitTUrnOFF"}),
                         [](const auto& info) { return std::string(info.param.line); });

// Describes a level's hand-over: which vehicle takes over and how the camera must then look from
// above.
struct HandOverCase {
  int level;
  const char* loaderField;  // the LevelManager field naming the second vehicle; null for a level without one
  glm::vec3 topViewAngle;
};

class HandOverBay : public DestinationPointTest, public ::testing::WithParamInterface<HandOverCase> {
 protected:
  void loadHandOverLevel() {
    const HandOverCase& c = GetParam();
    loadZones(c.level, "checkPoint", [&](nlohmann::json& data) {
      // The reference is written into the scene data before loading, as {"ref": "secondCar"} in
      // the loader's first component. Without a field name the data stays as it is.
      if (c.loaderField) objectData(data, "Loader")["components"][0][c.loaderField] = {{"ref", "secondCar"}};
    });
    // No case expects this angle from a hand-over, so an untouched camera can be told from one
    // that was turned.
    mainCamera().topViewAngle = {35.f, 45.f, 0.f};
  }
};

// Parking in a checkPoint bay makes the level's second vehicle the player, moves the cameras to it
// and opens the next bay. In a level without a second vehicle, the same car drives on.
TEST_P(HandOverBay, ParkingPassesControlToTheLevelsNextVehicle) {
  const HandOverCase& c = GetParam();
  loadHandOverLevel();
  EXPECT_TRUE(gearHint("isPark"));
  EXPECT_EQ(look("Zone/Sticker"), "Inside");
  EXPECT_FALSE(active("NextBay"));
  EXPECT_EQ(activePlayer(), &car());

  park();
  physicsSteps(1);
  EXPECT_EQ(linesLogged("player triggered"), 1);
  EXPECT_TRUE(carBody().isKinematic());  // the first vehicle stays parked in the bay
  EXPECT_TRUE(active("NextBay"));
  EXPECT_TRUE(active("Dialog"));
  EXPECT_EQ(component<Text>("Dialog/Text").text, "Park Second Car on Point !!");
  EXPECT_FALSE(active("Canvas/GearTransmission"));
  EXPECT_TRUE(active("Canvas/SeatBelt"));
  EXPECT_TRUE(gearHint("isDrive"));

  // With no second vehicle the expected next player is the first car, so the checks that follow
  // hold for both kinds of level.
  SceneObject& next = c.loaderField ? object("SecondCar") : object("Car");
  auto& nextController = *next.getComponent<vehicle::VehicleController>();
  EXPECT_EQ(gpm().player.get(), &next);
  EXPECT_EQ(activePlayer(), &nextController);
  EXPECT_TRUE(nextController.enabled());
  EXPECT_TRUE(nextController.acceptsDriverInput);
  EXPECT_EQ(mainCamera().target.get(), &next);
  // Taken from the manager's reference and not by its path, because the hand-over may move the
  // camera under the second car.
  SceneObject& finalCam = *gpm().finalCam;
  if (c.loaderField) {
    EXPECT_FALSE(car().acceptsDriverInput);
    EXPECT_EQ(mainCamera().topViewAngle, c.topViewAngle);
    EXPECT_EQ(finalCam.parent(), &next);
    EXPECT_EQ(finalCam.getComponent<RotateAround>()->target.get(), &next);
    EXPECT_EQ(finalCam.transform().localPosition(), glm::vec3(4.34f, 2.26f, -1.35f));
  } else {
    // Nothing about the cameras changes when the same car drives on: the angle is still the one
    // set before parking, and the final camera stays without a parent.
    EXPECT_EQ(mainCamera().topViewAngle, glm::vec3(35.f, 45.f, 0.f));
    EXPECT_EQ(finalCam.parent(), nullptr);
    EXPECT_EQ(finalCam.getComponent<RotateAround>()->target.get(), &object("Car"));
  }

  physicsSteps(1);  // the next zone starts and takes the arrows over; the dialog hides the driving display
  EXPECT_EQ(component<MyLookAt>("Arrow1").target.get(), &object("NextBay"));
  EXPECT_FALSE(active("Canvas"));
  run(kUIActiveSeconds - 0.04, Clock::kFixedStep);  // 0.08 s after the hand-over
  EXPECT_FALSE(active("Canvas"));
  // Now 0.12 s after the hand-over, past the 0.1 s delay.
  run(0.04, Clock::kFixedStep);
  EXPECT_TRUE(active("Canvas"));

  leaveAndComeBack();  // still parked in the bay: the hand-over does not run again
  EXPECT_EQ(linesLogged("player triggered"), 1);
}

// The levels must differ, as each number becomes a test name. The last row's empty angle is never
// compared, because that branch expects the preset one.
INSTANTIATE_TEST_SUITE_P(Levels, HandOverBay,
                         ::testing::Values(HandOverCase{15, "lvl15car", {35.f, 180.f, 0.f}},
                                           HandOverCase{16, "lvl16car", {35.f, 270.f, 0.f}},
                                           HandOverCase{19, "lvl19car", {35.f, 180.f, 0.f}},
                                           HandOverCase{22, "lvl22car", {35.f, 180.f, 0.f}},
                                           HandOverCase{28, "lvl28car", {35.f, -90.f, 0.f}},
                                           HandOverCase{29, "lvl29car", {35.f, 180.f, 0.f}},
                                           HandOverCase{5, nullptr, {}}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A hand-over level with a mistake in its data: one console error names the zone and the mistake, and the level
// goes on with what it has.
struct BrokenHandOverCase {
  const char* name;
  int level;
  // Null leaves the zone's data whole, so the mistake then lies in the level and not in the zone.
  const char* removedZoneField;  // a field of the zone's DestinationPoint left out of the data, or null
  const char* error;             // the console error, after "DestinationPoint on 'Zone': "
  bool opensNextBay;
};

class BrokenHandOver : public DestinationPointTest, public ::testing::WithParamInterface<BrokenHandOverCase> {
 protected:
  // Counts errors over the whole history, so one logged while the scene loads counts as well as
  // one logged on parking.
  long errors() {
    const auto& history = engine().log().history();
    return std::count_if(history.begin(), history.end(),
                         [](const Log::Line& entry) { return entry.level == Log::Level::Error; });
  }
};

TEST_P(BrokenHandOver, IsReportedOnceAndTheSameVehicleDrivesOn) {
  const BrokenHandOverCase& c = GetParam();
  loadZones(c.level, "checkPoint", [&](nlohmann::json& data) {
    // Index 1 is the DestinationPoint in the zone's component list, so reordering the components
    // in the scene file would break this edit.
    if (c.removedZoneField) objectData(data, "Zone")["components"][1].erase(c.removedZoneField);
  });
  park();
  physicsSteps(1);
  // A second entry while parked would repeat the hand-over and its error if the zone did not
  // remember that it has run.
  leaveAndComeBack();

  EXPECT_EQ(logged(std::string("DestinationPoint on 'Zone': ") + c.error), 1);
  // Together with the check above, this means that the expected error is the only one.
  EXPECT_EQ(errors(), 1);
  EXPECT_EQ(logged("player triggered"), 1);
  EXPECT_EQ(active("NextBay"), c.opensNextBay);
  EXPECT_EQ(gpm().player.get(), &object("Car"));
  EXPECT_EQ(activePlayer(), &car());
  EXPECT_TRUE(car().acceptsDriverInput);
  EXPECT_TRUE(active("Canvas/SeatBelt"));
}

// Level 15 calls for a second vehicle that the unedited scene does not name. Level 5 calls for
// none, so there the removed field is the only mistake. Only a missing nextDestination keeps the
// next bay closed.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BrokenHandOver,
    ::testing::Values(BrokenHandOverCase{"NoSecondVehicle", 15, nullptr,
                                         "LevelManager has no lvl15car; the same vehicle drives on", true},
                      BrokenHandOverCase{"NoNextDestination", 5, "nextDestination",
                                         "a hand-over bay without a nextDestination opens no final bay", false},
                      BrokenHandOverCase{
                          "NoMarking", 5, "FinishSticker",
                          "FinishSticker has no marking with a mesh renderer; the zone works without showing it",
                          true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DestinationPointTest, AZoneWithATagOfNoKindIsReportedWhenItStarts) {
  loadZones(5, "Finish");
  EXPECT_EQ(logged("DestinationPoint on 'Zone': the tag 'Finish' names no kind of zone (End, checkPoint, Hazard, "
                   "Left, Right, Signal); it does nothing"),
            1);
}

// Obstacles offers the same finishing operations as the zones, under the same names.
class FinishingOperations : public DestinationPointTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Returns the behaviour whose operations are called by name. The parameter is turned into a
  // string so that its text is compared and not its address.
  Behaviour& owner() {
    if (std::string(GetParam()) == "DestinationPoint") return zone();
    Obstacles& cone = component<Obstacles>("Cones/Cone1");
    // The cone borrows the zone's marking and materials, so the same checks on "Zone/Sticker" hold
    // for both owners.
    cone.FinishSticker = zone().FinishSticker;
    cone.materialToSticker = zone().materialToSticker;
    cone.materialToStickerOrg = zone().materialToStickerOrg;
    return cone;
  }
};

TEST_P(FinishingOperations, ActAsTheirNamesSay) {
  loadZones(5, "Untagged");
  Behaviour& behaviour = owner();
  // Called directly with no vehicle taking part, so the marking changes at once: changeFinish
  // shows "Inside" and changeFinish1 brings back "Marking".
  call(behaviour, "changeFinish");
  EXPECT_EQ(look("Zone/Sticker"), "Inside");
  call(behaviour, "changeFinish1");
  EXPECT_EQ(look("Zone/Sticker"), "Marking");

  // Puts the cameras and the display into the reverse of the expected state, so that Complete has
  // to change each of these three.
  object("FinalCam").setActive(true);
  object("MainCamera").setActive(false);
  object("Canvas").setActive(false);
  call(behaviour, "Complete");
  EXPECT_TRUE(completed());
  EXPECT_EQ(GameConstants::get().activeLevel, 6);
  EXPECT_FALSE(active("FinalCam"));
  EXPECT_FALSE(active("Mirror"));
  EXPECT_FALSE(active("CompleteCamera"));
  EXPECT_TRUE(active("MainCamera"));
  EXPECT_TRUE(active("Canvas"));

  // Complete has just shown the display, so it is hidden again to prove that LevelFail shows it by
  // itself.
  object("Canvas").setActive(false);
  call(behaviour, "LevelFail");
  EXPECT_TRUE(active("Panels/LevelFail"));
  EXPECT_TRUE(active("Canvas"));
  // A failed level stops scaled time, so this call comes last: nothing that waits on scaled time
  // would move on after it.
  EXPECT_EQ(engine().clock().timeScale(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(Owners, FinishingOperations, ::testing::Values("DestinationPoint", "Obstacles"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(DestinationPointTest, IndicatorsOffWithoutAnActivePlayerVehicleChangesNothing) {
  loadZones(5, "Untagged");
  car().indicatorState = vehicle::IndicatorState::Right;
  // Leaves the car in the scene but no longer active, so indicatorsOFF finds no vehicle to act on.
  vehicle::VehicleSystem::of(engine()).deregisterPlayerVehicle();
  call(zone(), "indicatorsOFF");
  EXPECT_EQ(car().indicatorState, vehicle::IndicatorState::Right);
  // The same call now switches the indicator off, which shows that it was the missing vehicle that
  // held it back before.
  vehicle::VehicleSystem::of(engine()).registerPlayerVehicle(car());
  call(zone(), "indicatorsOFF");
  EXPECT_EQ(car().indicatorState, vehicle::IndicatorState::Off);
}

}  // namespace
}  // namespace curbside::game
