/*
 * Plays levels one after another with the planning driver and prints how each went. runLevelCheck
 * walks modes and levels, and checkLevelSafely gives each one its own data folder and engine, so
 * that a refused level costs only its own row. Within a level, startLevel sets the game state and
 * loads the scene, play alternates driver and engine frames until a result is known, and the
 * counters are then copied into a Row. GameConstants is shared by the whole process, so it is
 * reset before every level and once at the end.
 */
#include "app/level_check.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/driver/driving_controls.h"
#include "app/driver/planned_driver.h"
#include "app/driver/route.h"
#include "app/driver/visible_level.h"
#include "app/game_setup.h"
#include "app/planner/reeds_shepp.h"
#include "app/scenario/scenario_error.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/level_catalogue.h"
#include "game/state/game_constants.h"

namespace curbside::app {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Of game time for one level, however it goes: the longest city drive takes a long vehicle some 300 s.
constexpr double kLevelSeconds = 450.0;
constexpr double kAfterParkSeconds = 10.0;  // of game time for the level to end once the driver has parked
constexpr int kModes = 3;
// Upper bound on the level numbers tried in a mode; the loop ends earlier at the first number
// without a catalogue row.
constexpr int kMostLevels = 30;

struct Row {
  int mode = 0;
  int level = 0;
  std::string result;
  double gameSeconds = 0.0;
  int hits = 0;
  int score = 0;
  int stops = 0;
  double planningSeconds = 0.0;

  // The text has to match what play() returns for a finished level. A level completed with one hit
  // still counts as not passed.
  bool passed() const { return result == "complete" && hits == 0; }
};

// A data folder of its own for each level, removed afterwards.
class FreshData {
 public:
  FreshData() {
    std::string pattern = (std::filesystem::temp_directory_path() / "curbside-check-XXXXXX").string();
    // mkdtemp writes the final name over the X characters in place. The path is kept only on
    // success, so after a failure the destructor has nothing to remove.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~FreshData() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of a destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the first owner still uses it.
  FreshData(const FreshData&) = delete;
  FreshData& operator=(const FreshData&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// False for a missing object too, and for one that is active itself but sits under a hidden
// parent.
bool shown(Engine& engine, const std::string& path) {
  const SceneObject* object = engine.scenes().find(path);
  return object && object->activeInHierarchy();
}

std::string layoutPath(int mode, int level) {
  return "Levels/Mode" + std::to_string(mode) + "/Level" + std::to_string(level);
}

// Loads the level into a fresh game; false when the level is not built: its slot shows no bay.
bool startLevel(Engine& engine, const CommandLine& options, int mode, int level, int vehicle) {
  // The reset comes before prepareGame, which loads links into this same state. Mode, level and
  // vehicle are then set before the scene loads, so its first frame already runs with them.
  game::GameConstants::resetForTests();
  prepareGame(engine, options);
  game::GameConstants& state = game::GameConstants::get();
  state.activeMode = mode;
  state.activeLevel = level;
  state.activeCharacter = vehicle;
  engine.scenes().loadNow("GamePlay");
  engine.frame(kFrameSeconds);
  // Bays count only while shown, so they are looked for after one frame has run.
  return engine.scenes().find(layoutPath(mode, level)) && !visible_level::bays(engine).empty();
}

// Gives 0 when the scene has no manager object or the object lacks the component.
int scoreOf(Engine& engine) {
  const SceneObject* manager = engine.scenes().find("GamePlayManager");
  const auto* component = manager ? manager->getComponent<game::GamePlayManager>() : nullptr;
  return component ? component->score : 0;
}

// Plays the loaded level to its end; the row's result.
std::string play(Engine& engine, PlannedDriver& driver) {
  // Set once act() first returns true; from then on the driver is not asked again and only the
  // engine runs on. Parked at 62 s without an end panel, the level is given up just after 72 s.
  std::optional<double> parkedAt;
  while (engine.clock().time() < kLevelSeconds) {
    // The end panels are looked at before the driver's own state, so a level that has ended is
    // reported as such even if the driver has failed as well.
    if (shown(engine, "LevelComplete")) return "complete";
    if (shown(engine, "LevelFail")) return "failed";
    if (driver.failed()) return driver.where();
    if (!parkedAt && driver.act()) parkedAt = engine.clock().time();
    if (parkedAt && engine.clock().time() - *parkedAt > kAfterParkSeconds) return "parked, not completed";
    engine.frame(kFrameSeconds);
  }
  return "out of time (" + driver.where() + ")";
}

// Plays one level in an engine of its own; nullopt means that the level is not built and gets no
// row.
std::optional<Row> checkLevel(const CommandLine& options, const DrivingControls& controls, int mode, int level,
                              int vehicle) {
  // Declared before the engine, so it is destroyed after it and the folder outlasts everything
  // that may still use it.
  FreshData data;
  CommandLine levelOptions = options;
  levelOptions.dataDir = data.path();
  levelOptions.offline = true;
  EngineSettings settings = engineSettings(levelOptions);
  settings.echoLog = false;
  Engine engine(settings);
  if (!startLevel(engine, levelOptions, mode, level, vehicle)) return std::nullopt;
  PlannedDriver driver(engine, controls);
  Row row;
  row.mode = mode;
  row.level = level;
  row.result = play(engine, driver);
  // The counters are read before quit(), while the scene and its manager still stand.
  row.gameSeconds = engine.clock().time();
  row.hits = game::GameConstants::get().hitCount;
  row.stops = game::GameConstants::get().stopPoints;
  row.score = scoreOf(engine);
  row.planningSeconds = driver.planningSeconds();
  engine.quit();
  return row;
}

// A level whose data the game refuses is a row of its own, and the check goes on with the next.
std::optional<Row> checkLevelSafely(const CommandLine& options, const DrivingControls& controls, int mode, int level,
                                    int vehicle) {
  try {
    return checkLevel(options, controls, mode, level, vehicle);
  } catch (const std::exception& error) {
    // Times and counters stay zero, and since the result is not "complete" the row counts as a
    // level not passed.
    Row row;
    row.mode = mode;
    row.level = level;
    row.result = std::string("does not load: ") + error.what();
    return row;
  }
}

void printRow(const Row& row) {
  std::printf("%-4d %-5d %-40s %7.1f s %4d %5d %5d %8.1f ms\n", row.mode, row.level, row.result.c_str(),
              row.gameSeconds, row.hits, row.score, row.stops, row.planningSeconds * 1000.0);
  // Flushed for each row, so progress shows at once even when the output goes to a pipe or file.
  std::fflush(stdout);
}

}  // namespace

// Returns 2 when the controls cannot be read, before any level is tried; otherwise 0 or 1 by the
// rows.
int runLevelCheck(const CommandLine& options) {
  openCurvesAhead();  // the first level loads meanwhile
  const int vehicle = options.vehicle.value_or(1);
  DrivingControls controls;
  try {
    controls = DrivingControls::read(controlsFile(engineSettings(options).assetsDir));
  } catch (const ScenarioError& error) {
    std::fprintf(stderr, "curbside: %s\n", error.what());
    return 2;
  }
  std::printf("%-4s %-5s %-40s %9s %4s %5s %5s %11s\n", "mode", "level", "result", "time", "hits", "score", "stops",
              "planning");
  int levels = 0;
  int passed = 0;
  double gameSeconds = 0.0;
  const auto began = std::chrono::steady_clock::now();
  for (int mode = 1; mode <= kModes; ++mode) {
    // An option that is not given filters nothing; with both given, a single level is left.
    if (options.mode && *options.mode != mode) continue;
    for (int level = 1; level <= kMostLevels && game::levelRow(mode, level); ++level) {
      if (options.level && *options.level != level) continue;
      const std::optional<Row> row = checkLevelSafely(options, controls, mode, level, vehicle);
      // Levels that are not built count neither as played nor as failed.
      if (!row) continue;
      printRow(*row);
      ++levels;
      passed += row->passed();
      gameSeconds += row->gameSeconds;
    }
  }
  game::GameConstants::resetForTests();
  // Wall time covers loading and planning as well as play; the floor of 1e-6 below keeps the speed
  // ratio from dividing by zero.
  const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf(
      "%d of %d levels completed without a hit with vehicle %d: %.1f s of game time in %.2f s (%.0f x real "
      "time)\n",
      passed, levels, vehicle, gameSeconds, wallSeconds, gameSeconds / std::max(wallSeconds, 1e-6));
  // A selection that matches no built level gives 1, so an empty check does not pass for success.
  return levels > 0 && passed == levels ? 0 : 1;
}

}  // namespace curbside::app
