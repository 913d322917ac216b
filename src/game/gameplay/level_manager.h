#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/numbers_text.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

class GamePlayManager;
struct LevelRow;

// The level loader of the gameplay scene. The scene holds every vehicle, layout, start point and mode environment
// inactive; at its first activation the loader activates the chosen vehicle, points the gameplay manager and the
// vehicle camera at it, applies the level's row of the catalogue (layout, cockpit, boards, top-camera angle,
// environment) and places the vehicle on the start point. Every physics step it refreshes the stop board.
//
// It runs once per load of the scene: a restart and a move to the next level load the scene again.
// The arrays must be as long as the catalogue needs (30 / 10 / 10 layouts and start points, 10 vehicles, mirrors
// and final cameras, 3 environments); a shorter array is a scene error, reported on the console, and the level
// is then not built.
class LevelManager : public Behaviour {
 public:
  bool testMode = false;  // a developer shortcut: level, character and mode below override the game state
  Ref<GamePlayManager> gpm;
  std::vector<Ref<SceneObject>> env;                   // environment per mode, element mode-1
  std::vector<Ref<SceneObject>> levels;                // mode-1 layouts, element level-1
  std::vector<Ref<SceneObject>> levelsSchool;          // mode-2 layouts
  std::vector<Ref<SceneObject>> levelsCity;            // mode-3 layouts
  std::vector<Ref<SceneObject>> startingPoints;        // mode-1 start points; pose copied to the vehicle
  std::vector<Ref<SceneObject>> startingPointsSchool;  // mode-2 start points
  std::vector<Ref<SceneObject>> startingPointsCity;    // mode-3 start points
  std::vector<Ref<SceneObject>> finalCams;             // completion camera per vehicle, element c-1
  std::vector<Ref<SceneObject>> healthHearts;          // the three heart icons of the driving display
  int level = 1;                                       // testMode only
  int character = 1;                                   // testMode only
  int mode = 1;                                        // testMode only
  int stops = 1;                          // stop and turn checks of the level: the right-hand number of the stop board
  std::vector<Ref<SceneObject>> players;  // the ten player vehicles, element c-1
  std::vector<Ref<SceneObject>> mirror;   // mirror display per vehicle, element c-1
  Ref<SceneObject> scoreBoard;            // shown in modes 2 and 3
  Ref<SceneObject> stopBoard;             // shown in the levels that count stop checks
  // Second vehicles of the two-vehicle parking levels of mode 1; control passes to them at the hand-over bay.
  Ref<SceneObject> lvl15car;
  Ref<SceneObject> lvl16car;
  Ref<SceneObject> lvl19car;
  Ref<SceneObject> lvl22car;
  Ref<SceneObject> lvl28car;
  Ref<SceneObject> lvl29car;

  static constexpr int kVehicleCount = 10;

  void onLoad() override;         // testMode overrides the game state
  void onStart() override;        // vehicle choice, then loadLevel
  void onPhysicsStep() override;  // stop board

  void loadLevel();  // applies the catalogue row of (activeMode, activeLevel); a pair without a row builds nothing
  void startGame();  // seat-belt warning, driving display, first-level hint
  void togglePlayer(bool val);  // the gameplay manager's player and mainCam together

  static void registerType(TypeRegistry& types);

 private:
  void chooseVehicle();
  void applyRow(const LevelRow& row);
  void setTopCameraAngle(const LevelRow& row);
  // Element `index` of `objects`, or null with a console error naming the array when the scene holds too few.
  SceneObject* element(const std::vector<Ref<SceneObject>>& objects, int index, const char* arrayName);

  NumbersText<int> stopBoardText_;  // stop points and stops
};

}  // namespace curbside::game
