/*
 * Records the lifecycle calls and operations of scene components in one list, so that a test can
 * check their order across objects. A JournalScope points the static journal at its own lines,
 * each Recorder then appends to it through note(), and the test reads or takes the lines.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside::test {

// Writes "label.moment" to a shared journal at every lifecycle moment: lets a test compare the
// order of calls with a table.
class Recorder : public Behaviour {
 public:
  // Shared by all Recorders; while it is null, notes are dropped, so a scene may run without a
  // JournalScope.
  static inline std::vector<std::string>* journal = nullptr;

  std::string label = "r";
  int pings = 0;
  Ref<SceneObject> target;

  void onLoad() override { note("load"); }
  void onStart() override { note("start"); }
  void onEnable() override { note("enable"); }
  void onDisable() override { note("disable"); }
  void onFrame() override { note("frame"); }
  void onLateFrame() override { note("late"); }
  void onQuit() override { note("quit"); }
  void onDestroy() override { note("destroy"); }

  void ping() {
    ++pings;
    note("ping");
  }
  // Notes the value, as in "r.ping 5", but leaves `pings` as it is.
  void pingWith(int value) { note("ping " + std::to_string(value)); }
  void deactivateTarget() { target->setActive(false); }

  void note(const std::string& moment) const {
    if (journal) journal->push_back(label + "." + moment);
  }

  static void registerType(TypeRegistry& types) {
    types.add<Recorder>("Recorder")
        .field("label", &Recorder::label)
        .field("pings", &Recorder::pings)
        .field("target", &Recorder::target)
        .operation("ping", &Recorder::ping)
        .operation("pingWith", &Recorder::pingWith)
        .operation("deactivateTarget", &Recorder::deactivateTarget);
  }
};

// Keeps the journal for the length of a test.
class JournalScope {
 public:
  // Use one scope at a time: the end of any scope sets the journal to null, not back to an earlier
  // one.
  JournalScope() { Recorder::journal = &lines; }
  ~JournalScope() { Recorder::journal = nullptr; }
  // Empties the journal as it returns it, so the next call gives only what was noted in between.
  std::vector<std::string> take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
};

}  // namespace curbside::test
