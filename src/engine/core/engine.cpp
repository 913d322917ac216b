#include "engine/core/engine.h"

#include <cstdlib>

#include "engine/core/contained_call.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"

namespace curbside {

namespace {

// A moment that fails disables its behaviour: it would fail again on every frame or step.
template <class Moment>
void runMoment(BehaviourLists& lists, BehaviourLists::List list, std::string_view name, const Moment& moment) {
  lists.forEachLive(list, [&](Behaviour& behaviour) {
    runContained(behaviour, name, AfterFailure::Disable, [&] { moment(behaviour); });
  });
}

}  // namespace

std::filesystem::path dataFolder(const std::filesystem::path& explicitDir) {
  if (!explicitDir.empty()) return explicitDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "curbside";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "curbside";
  }
  return std::filesystem::current_path() / "curbside-data";
}

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)) {
  settings_.dataDir = dataFolder(settings_.dataDir);
  log_.setEcho(settings_.echoLog);
  preferences_ = std::make_unique<PreferencesStore>(settings_.dataDir / "preferences.json", log_);
  app_ = std::make_unique<AppServices>(
      log_, settings_.useDesktopOpener ? AppServices::desktopOpener() : AppServices::recordingOpener(openedAddresses_));
  scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  // Scenes go first: their behaviours may still talk to the systems while they are destroyed.
  scenes_.reset();
}

void Engine::post(std::function<void()> work) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void Engine::runPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    work.swap(posted_);
  }
  // Work posted by other threads (service callbacks) belongs to no one component: a failure is logged as itself.
  for (auto& item : work) {
    try {
      item();
    } catch (const std::exception& error) {
      log_.error(std::string("a call handed to the main thread failed: ") + error.what());
    }
  }
}

void Engine::frame(double realSeconds) {
  runPosted();
  forEachSystem([&](EngineSystem& system) { system.beginFrame(realSeconds); });
  const int steps = clock_.beginFrame(realSeconds);
  behaviours_.runStarts();
  runPhysicsSteps(steps);
  runMoment(behaviours_, BehaviourLists::Frame, "onFrame", [](Behaviour& behaviour) { behaviour.onFrame(); });
  scheduler_.runDue();
  runMoment(behaviours_, BehaviourLists::LateFrame, "onLateFrame",
            [](Behaviour& behaviour) { behaviour.onLateFrame(); });
  runMoment(behaviours_, BehaviourLists::IkPass, "onIkPass", [](Behaviour& behaviour) { behaviour.onIkPass(0); });
  applyDeferred();
  forEachSystem([](EngineSystem& system) { system.endFrame(); });
  input_.endFrame();
}

void Engine::runPhysicsSteps(int steps) {
  for (int step = 0; step < steps; ++step) {
    runMoment(behaviours_, BehaviourLists::PhysicsStep, "onPhysicsStep",
              [](Behaviour& behaviour) { behaviour.onPhysicsStep(); });
    forEachSystem([](EngineSystem& system) { system.physicsStep(Clock::kFixedStep); });
  }
}

void Engine::applyDeferred() {
  // Destroying may request more destruction (an onDestroy destroying a neighbour): loop until calm.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<SceneObject>> queue;
    queue.swap(destroyQueue_);
    for (const auto& object : queue) {
      if (object) object->destroyNow();
    }
  }
  scenes_->applyPending();
  behaviours_.compact();
}

void Engine::quit() {
  // A failing onQuit must not cost the others theirs, nor the save below.
  scenes_->forEachLoadedBehaviour([](Behaviour& behaviour) {
    runContained(behaviour, "onQuit", AfterFailure::KeepGoing, [&] { behaviour.onQuit(); });
  });
  preferences_->save();
  app_->quit();
}

void Engine::forget(Behaviour& behaviour) {
  behaviours_.remove(behaviour);
  scheduler_.forget(behaviour);
}

void Engine::requestDestroy(SceneObject& object) {
  object.destroyRequested_ = true;
  destroyQueue_.emplace_back(object);
}

}  // namespace curbside
