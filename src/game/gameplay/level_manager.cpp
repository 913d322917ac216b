/*
 * Sets up a round of play from three numbers in GameConstants: the character picks the vehicle,
 * while mode and level pick a catalogue row. onLoad may overwrite those numbers, onStart turns
 * them into active scene objects, and onPhysicsStep keeps the stop board current. The vehicle has
 * to be chosen before the row is applied, because applyRow moves gpm->player, which chooseVehicle
 * sets. Array lookups go through element, and a null from it makes the caller return before it has
 * changed the scene.
 */
#include "game/gameplay/level_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_lookup.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_catalogue.h"
#include "game/rewind/time_body.h"
#include "game/state/game_constants.h"
#include "vehicle/replay_recorder.h"
#include "vehicle/vehicle_camera.h"
#include "vehicle/vehicle_controller.h"

namespace curbside::game {

namespace {

// The vehicle whose completion camera the scene places by hand: the camera the scene gave the gameplay manager
// rides along with it.
constexpr int kVehicleCarryingSceneCamera = 3;

// Joins one mode's layouts and start points with their field names, so that the error logged by
// element can name the array at fault. The pointers refer to the LevelManager's own vectors and
// are used only while applyRow runs.
struct ModeArrays {
  const std::vector<Ref<SceneObject>>* layouts;
  const char* layoutsName;
  const std::vector<Ref<SceneObject>>* startPoints;
  const char* startPointsName;
};

}  // namespace

// All three values are replaced together, and this has to happen before onStart, where
// chooseVehicle and loadLevel read them.
void LevelManager::onLoad() {
  if (!testMode) return;
  GameConstants& state = GameConstants::get();
  state.activeLevel = level;
  state.activeCharacter = character;
  state.activeMode = mode;
}

void LevelManager::onStart() {
  chooseVehicle();
  loadLevel();
}

void LevelManager::chooseVehicle() {
  const int vehicle = GameConstants::get().activeCharacter;
  // Characters count from 1 and elements from 0: character 10 uses element 9, while 0 or 11 leaves
  // the gameplay manager as the scene set it up.
  if (vehicle < 1 || vehicle > kVehicleCount) return;
  const int index = vehicle - 1;
  SceneObject* chosen = element(players, index, "players");
  SceneObject* chosenMirror = element(mirror, index, "mirror");
  SceneObject* chosenFinalCam = element(finalCams, index, "finalCams");
  // The three lookups run before this test so that each missing element gets its own log line, and
  // the manager is changed only when vehicle, mirror and camera are all present.
  if (!chosen || !chosenMirror || !chosenFinalCam) return;
  gpm->player = chosen;
  chosen->setActive(true);
  gpm->mirror = chosenMirror;
  // Has to come before gpm->finalCam is replaced below, since it is the camera the scene assigned
  // that gets attached to the vehicle.
  if (vehicle == kVehicleCarryingSceneCamera) gpm->finalCam->setParent(chosen, true);
  gpm->finalCam = chosenFinalCam;
  requiredComponent<vehicle::VehicleCamera>(*gpm->mainCam, "VehicleCamera").target = gpm->player;
}

void LevelManager::loadLevel() {
  const GameConstants& state = GameConstants::get();
  // Nothing on this path switches off what an earlier row activated, so it suits one call per
  // scene load.
  if (const auto row = levelRow(state.activeMode, state.activeLevel)) applyRow(*row);
}

void LevelManager::applyRow(const LevelRow& row) {
  // Listed in mode order, because one index selects both the arrays here and the element of env:
  // index 1 gives levelsSchool, startingPointsSchool and env[1]. The index has to stay within 0 to
  // 2, as byMode is read without a bounds check.
  const ModeArrays byMode[] = {{&levels, "levels", &startingPoints, "startingPoints"},
                               {&levelsSchool, "levelsSchool", &startingPointsSchool, "startingPointsSchool"},
                               {&levelsCity, "levelsCity", &startingPointsCity, "startingPointsCity"}};
  const ModeArrays& arrays = byMode[row.environmentIndex()];
  SceneObject* layout = element(*arrays.layouts, row.elementIndex(), arrays.layoutsName);
  SceneObject* startPoint = element(*arrays.startPoints, row.elementIndex(), arrays.startPointsName);
  SceneObject* environment = element(env, row.environmentIndex(), "env");
  // No object has been activated up to here, so a missing element leaves the level wholly unbuilt
  // instead of half shown.
  if (!layout || !startPoint || !environment) return;

  layout->setActive(true);
  startGame();
  if (row.showsScoreBoard()) scoreBoard->setActive(true);
  environment->setActive(true);
  if (row.showsStopBoard()) {
    stopBoard->setActive(true);
    // Relies on showsStopBoard being true only for a row whose stops can be dereferenced.
    // onPhysicsStep shows the new total at its next run.
    stops = *row.stops;
  }
  setTopCameraAngle(row);
  // Last, once the layout and the environment are in place.
  gpm->player->transform().setPosition(startPoint->transform().position());
  gpm->player->transform().setRotation(startPoint->transform().rotation());
}

void LevelManager::setTopCameraAngle(const LevelRow& row) {
  const auto angle = row.topCameraAngle();
  // A row without an angle leaves topViewAngle as it was.
  if (!angle) return;
  requiredComponent<vehicle::VehicleCamera>(*gpm->mainCam, "VehicleCamera").topViewAngle = *angle;
}

void LevelManager::startGame() {
  const GameConstants& state = GameConstants::get();
  gpm->carAlarmSound->play();
  gpm->mainCanvas->setActive(true);
  // The hints belong to level 1. In level 5 of mode 2, for example, the sound plays and the canvas
  // appears, but neither dialog is shown.
  if (state.activeLevel != 1) return;
  if (state.activeMode == 1) gpm->tutorialDialog->setActive(true);
  if (state.activeMode == 2 || state.activeMode == 3) gpm->tutorialDialog1->setActive(true);
}

// Acts on whatever gpm->player holds at the time of the call, which after chooseVehicle is the
// chosen vehicle.
void LevelManager::togglePlayer(bool val) {
  gpm->player->setActive(val);
  gpm->mainCam->setActive(val);
}

// The board is rewritten every step, its text made again only when one of its numbers changed.
void LevelManager::onPhysicsStep() {
  // With stopPoints at 2 and stops at 5 the board reads "2 / 5". The pair decides whether the text
  // is made again, so a further value shown in the text would have to join it.
  gpm->stopBoardText->text = stopBoardText_.of({GameConstants::get().stopPoints, stops}, [](const auto& board) {
    return std::to_string(board.first) + " / " + std::to_string(board.second);
  });
}

SceneObject* LevelManager::element(const std::vector<Ref<SceneObject>>& objects, int index, const char* arrayName) {
  // An index past the end and an unset reference inside the array both end as null with the same
  // message. Only the upper end is tested, so callers have to pass an index of 0 or more.
  SceneObject* found = index < static_cast<int>(objects.size()) ? objects[index].get() : nullptr;
  if (!found) {
    engine().log().error("LevelManager on '" + object().path() + "': " + arrayName + " has no element " +
                         std::to_string(index) + " (it holds " + std::to_string(objects.size()) +
                         "); the scene is incomplete");
  }
  return found;
}

void LevelManager::registerType(TypeRegistry& types) {
  types.add<LevelManager>("LevelManager")
      .check([](const LevelManager& loader, LoadContext& where) {
        // chooseVehicle and setTopCameraAngle both demand this component on mainCam. An unset gpm
        // is passed over here, since there is no camera to look at.
        if (loader.gpm) requireParts<vehicle::VehicleCamera>(loader.gpm->mainCam, where);  // it aims the camera
      })
      .field("testMode", &LevelManager::testMode)
      .field("gpm", &LevelManager::gpm)
      .field("env", &LevelManager::env)
      .field("levels", &LevelManager::levels)
      .field("levelsSchool", &LevelManager::levelsSchool)
      .field("levelsCity", &LevelManager::levelsCity)
      .field("startingPoints", &LevelManager::startingPoints)
      .field("startingPointsSchool", &LevelManager::startingPointsSchool)
      .field("startingPointsCity", &LevelManager::startingPointsCity)
      .field("finalCams", &LevelManager::finalCams)
      .field("healthHearts", &LevelManager::healthHearts)
      .field("level", &LevelManager::level)
      .field("character", &LevelManager::character)
      .field("mode", &LevelManager::mode)
      .field("stops", &LevelManager::stops)
      .field("players", &LevelManager::players)
      .field("mirror", &LevelManager::mirror)
      .field("scoreBoard", &LevelManager::scoreBoard)
      .field("stopBoard", &LevelManager::stopBoard)
      .field("lvl15car", &LevelManager::lvl15car, Needs<vehicle::VehicleController>{})
      .field("lvl16car", &LevelManager::lvl16car, Needs<vehicle::VehicleController>{})
      .field("lvl19car", &LevelManager::lvl19car, Needs<vehicle::VehicleController>{})
      .field("lvl22car", &LevelManager::lvl22car, Needs<vehicle::VehicleController>{})
      .field("lvl28car", &LevelManager::lvl28car, Needs<vehicle::VehicleController>{})
      .field("lvl29car", &LevelManager::lvl29car, Needs<vehicle::VehicleController>{})
      .operation("loadLevel", &LevelManager::loadLevel)
      .operation("startGame", &LevelManager::startGame)
      .operation("togglePlayer", &LevelManager::togglePlayer);
}

}  // namespace curbside::game
