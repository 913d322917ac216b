#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/time_domain.h"

namespace curbside {

class Collider;
struct Contact;

// The lifecycle moments a behaviour takes part in. The engine keeps one list per moment and only
// behaviours that override a moment are on its list; the registry works the mask out at compile
// time from which virtuals a class overrides. Physics reports go to the components of an object
// whose type takes them, found by the mask without asking each component what it is.
enum Phase : std::uint32_t {
  kPhaseFrame = 1u << 0,
  kPhaseLateFrame = 1u << 1,
  kPhasePhysicsStep = 1u << 2,
  kPhaseIkPass = 1u << 3,
  kPhaseTriggerReports = 1u << 4,  // onTriggerEnter, onTriggerStay or onTriggerExit
  kPhaseContactReports = 1u << 5,  // onContactBegin
  kPhaseJointReports = 1u << 6,    // onJointBreak
};

// A component with lifecycle moments. Order for one behaviour:
//   onLoad (once; when its object is loaded active, else at the object's first activation)
//   onEnable (each time it becomes active and enabled)
//   onStart (once, at the start of the first frame after it became active and enabled,
//            before its first onFrame or onPhysicsStep)
//   onPhysicsStep / onFrame / onLateFrame (while active and enabled)
//   onDisable (each time it stops being active and enabled, including before destruction)
//   onDestroy (once, when destroyed, only if onLoad ran)
// onQuit runs on every loaded behaviour when the game quits in an orderly way.
class Behaviour : public Component {
 public:
  Behaviour* asBehaviour() final { return this; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;

  virtual void onLoad() {}
  virtual void onStart() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onFrame() {}
  virtual void onLateFrame() {}
  virtual void onPhysicsStep() {}
  virtual void onIkPass(int /*layer*/) {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onContactBegin(const Contact& /*contact*/) {}
  virtual void onJointBreak(float /*force*/) {}
  virtual void onQuit() {}
  virtual void onDestroy() {}

  // Calls one of this behaviour's own registered operations (no argument) after `seconds`.
  // Scaled calls stand still while the time scale is 0. The call still runs when the object has
  // been deactivated, and dies with the behaviour. An unregistered name throws at once.
  void callLater(std::string_view operation, double seconds, TimeDomain domain = TimeDomain::Scaled);
  // Cancels every pending call of `operation` on this behaviour; an empty name cancels all.
  void cancelCalls(std::string_view operation = {});
  bool isCallPending(std::string_view operation = {}) const;

  // Starts a routine at once: it runs until its first wait within this call. It stops when this
  // object is deactivated or destroyed. Returns an id for stopRoutine.
  std::uint64_t startRoutine(Routine routine);
  void stopRoutine(std::uint64_t id);
  void stopAllRoutines();

 private:
  friend class SceneObject;
  friend class Engine;
  friend class BehaviourLists;
  friend struct TypeInfo;

  bool enabled_ = true;
  bool loaded_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool live_ = false;  // last onEnable/onDisable state delivered
  std::uint32_t phases_ = 0;
  int slots_[4] = {-1, -1, -1, -1};  // index in each phase list, -1 when not on it
};

}  // namespace curbside
