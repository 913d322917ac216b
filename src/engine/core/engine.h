#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "engine/core/app_services.h"
#include "engine/core/behaviour_lists.h"
#include "engine/core/clock.h"
#include "engine/core/engine_system.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/preferences_store.h"
#include "engine/core/scheduler.h"
#include "engine/core/tracked.h"
#include "engine/core/type_registry.h"

namespace curbside {

class SceneManager;
class SceneObject;

struct EngineSettings {
  std::filesystem::path assetsDir = "assets";  // scenes/, templates/, config/ below it
  std::filesystem::path dataDir;               // saved data; see dataFolder() for the default
  bool echoLog = true;                         // console lines on standard output
  // Off (headless runs, tests): addresses the game opens are only recorded, see openedAddresses().
  bool useDesktopOpener = false;
};

// The data folder: `explicitDir` when given, else $XDG_DATA_HOME/curbside, else
// ~/.local/share/curbside.
std::filesystem::path dataFolder(const std::filesystem::path& explicitDir);

// The engine context: one per process in the game, one per test in the tests. It owns the clock,
// scheduler, scenes, input, preferences, application services, type registry and the systems,
// and runs the frame in a fixed order:
//   1 posted work (input from a script, queued clicks, service callbacks) and systems' beginFrame
//   2 the clock (scaled step = real step x time scale, real step capped at 0.1 s)
//   3 onStart of behaviours that became live since the last frame
//   4 whole fixed physics steps: every onPhysicsStep, then each system's physicsStep
//   5 every onFrame
//   6 due delayed calls and routines
//   7 every onLateFrame, then the inverse-kinematics pass
//   8 deferred destruction and scene changes, then systems' endFrame
// Drawing (step 9) belongs to the window runtime, outside this class.
class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineSettings& settings() const { return settings_; }
  Log& log() { return log_; }
  Clock& clock() { return clock_; }
  Input& input() { return input_; }
  PreferencesStore& preferences() { return *preferences_; }
  AppServices& app() { return *app_; }
  TypeRegistry& types() { return types_; }
  Scheduler& scheduler() { return scheduler_; }
  SceneManager& scenes() { return *scenes_; }
  BehaviourLists& behaviours() { return behaviours_; }
  // Addresses handed to the opener while the desktop opener is off.
  const std::vector<std::string>& openedAddresses() const { return openedAddresses_; }

  template <class S, class... Args>
  S& addSystem(Args&&... args) {
    auto system = std::make_unique<S>(std::forward<Args>(args)...);
    S& added = *system;
    systems_.push_back(std::move(system));
    systemTypes_.push_back(&typeid(S));
    return added;
  }
  // Behaviours ask for their system every frame, and there are a handful: a walk comparing the addresses of the
  // types' type_info beats hashing the type's name. A type whose type_info has a second copy (in another shared
  // library) is still found by the comparison of names after. The newest of a type wins.
  template <class S>
  S* system() const {
    const std::type_info& wanted = typeid(S);
    for (std::size_t i = systems_.size(); i-- > 0;) {
      if (systemTypes_[i] == &wanted) return static_cast<S*>(systems_[i].get());
    }
    for (std::size_t i = systems_.size(); i-- > 0;) {
      if (*systemTypes_[i] == wanted) return static_cast<S*>(systems_[i].get());
    }
    return nullptr;
  }

  // Queues work for step 1 of the next frame. Safe from any thread.
  void post(std::function<void()> work);

  // Runs one frame that took `realSeconds` of wall time.
  void frame(double realSeconds);

  // Orderly quit: onQuit on every loaded behaviour, then the preferences are saved.
  void quit();

  // Called by scene objects and behaviours.
  void queueStart(Behaviour& behaviour) { behaviours_.queueStart(behaviour); }
  void forget(Behaviour& behaviour);
  void requestDestroy(SceneObject& object);

 private:
  // Index loop: a system may be created lazily while another one runs.
  template <class Visit>
  void forEachSystem(const Visit& visit) {
    for (std::size_t i = 0; i < systems_.size(); ++i) visit(*systems_[i]);
  }
  void runPosted();
  void runPhysicsSteps(int steps);
  void applyDeferred();

  EngineSettings settings_;
  Log log_;
  Clock clock_;
  Input input_;
  TypeRegistry types_;
  Scheduler scheduler_{clock_};
  BehaviourLists behaviours_;
  std::unique_ptr<PreferencesStore> preferences_;
  std::vector<std::string> openedAddresses_;
  std::unique_ptr<AppServices> app_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::vector<const std::type_info*> systemTypes_;  // of systems_, index by index
  std::unique_ptr<SceneManager> scenes_;
  std::vector<Ref<SceneObject>> destroyQueue_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace curbside
