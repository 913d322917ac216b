/*
 * Passes a component's requests on to its object and engine. Enabling goes through the object, and
 * delayed calls and routines go to the engine's scheduler, which is told which behaviour they
 * belong to.
 */
#include "engine/core/behaviour.h"

#include "engine/core/scene_object.h"

namespace curbside {

Transform& Component::transform() const { return object_->transform(); }

Engine& Component::engine() const { return object_->engine(); }

void Behaviour::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // Without an object, or before loading, only the flag is stored.
  if (object_ && loaded_) object().refreshLive(*this);
}

bool Behaviour::isActiveAndEnabled() const { return live_; }

void Behaviour::callLater(std::string_view operation, double seconds, TimeDomain domain) {
  const OperationInfo& info = type().requireOperation(operation);
  // A delayed call has no place for an argument, so such an operation is refused now, not when its
  // time comes.
  if (info.argument != ArgumentKind::None) {
    throw UnknownNameError("delayed call of " + type().name + "." + info.name + ", which takes an argument");
  }
  engine().scheduler().callLater(*this, info, seconds, domain);
}

void Behaviour::cancelCalls(std::string_view operation) { engine().scheduler().cancelCalls(*this, operation); }

bool Behaviour::isCallPending(std::string_view operation) const {
  return engine().scheduler().isCallPending(*this, operation);
}

std::uint64_t Behaviour::startRoutine(Routine routine) {
  // Only the object counts: a disabled behaviour on an active object can still start a routine.
  if (!object().activeInHierarchy()) {
    engine().log().error("routine of " + type().name + " on '" + object().path() +
                         "' not started: the object is inactive");
    return 0;
  }
  return engine().scheduler().startRoutine(*this, std::move(routine));
}

void Behaviour::stopRoutine(std::uint64_t id) { engine().scheduler().stopRoutine(id); }

void Behaviour::stopAllRoutines() { engine().scheduler().stopRoutines(*this); }

}  // namespace curbside
