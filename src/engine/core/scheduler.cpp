/*
 * Keeps delayed operation calls and routines for behaviours and runs whatever is due when runDue
 * is called, calls first and then routines. A delayed call lives in calls_ under its id, with the
 * id listed by owner and ordered by due time in the queue of its time domain; calls_ alone decides
 * whether it is still pending. A routine takes its first step inside startRoutine, and later steps
 * come from runRoutines. Owners are held as raw pointers, so forget must run before a behaviour
 * goes away.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/clock.h"
#include "engine/core/contained_call.h"
#include "engine/core/type_registry.h"

namespace curbside {

Scheduler::~Scheduler() = default;

void Scheduler::callLater(Behaviour& owner, const OperationInfo& operation, double seconds, TimeDomain domain) {
  // A negative delay counts as zero: -1 asked for at time 5 is due at 5.
  const double due = clock_->now(domain == TimeDomain::Real) + std::max(0.0, seconds);
  const std::uint64_t id = nextId_++;
  calls_.emplace(id, Call{&owner, &operation, due});
  callsByOwner_[&owner].push_back(id);
  queueFor(domain).push({due, id});
}

void Scheduler::cancelCalls(const Behaviour& owner, std::string_view operation) {
  auto it = callsByOwner_.find(&owner);
  if (it == callsByOwner_.end()) return;
  std::erase_if(it->second, [&](std::uint64_t id) {
    auto call = calls_.find(id);
    if (call == calls_.end()) return true;
    if (!operation.empty() && call->second.operation->name != operation) return false;
    // The queue entry stays behind, since a priority queue cannot remove from its middle; takeDue
    // drops it when its time comes.
    calls_.erase(call);
    return true;
  });
  if (it->second.empty()) callsByOwner_.erase(it);
}

bool Scheduler::isCallPending(const Behaviour& owner, std::string_view operation) const {
  auto it = callsByOwner_.find(&owner);
  if (it == callsByOwner_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](std::uint64_t id) {
    auto call = calls_.find(id);
    return call != calls_.end() && (operation.empty() || call->second.operation->name == operation);
  });
}

std::uint64_t Scheduler::startRoutine(Behaviour& owner, Routine routine) {
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextId_++;
  entry->owner = &owner;
  entry->routine = std::move(routine);
  // The entry is a heap object, so this reference survives routines_ growing if the first step
  // starts further routines.
  RoutineEntry& started = *entry;
  routines_.push_back(std::move(entry));
  advance(started);
  return started.id;
}

void Scheduler::stopRoutine(std::uint64_t id) {
  for (auto& entry : routines_) {
    // Only marked here, because a routine may stop itself or another while runRoutines walks the
    // list by index; the erase follows at the end of that pass.
    if (entry->id == id) entry->stopped = true;
  }
}

void Scheduler::stopRoutines(const Behaviour& owner) {
  for (auto& entry : routines_) {
    if (entry->owner == &owner) entry->stopped = true;
  }
}

std::size_t Scheduler::runningRoutineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& entry) { return !entry->stopped; }));
}

void Scheduler::forget(const Behaviour& owner) {
  cancelCalls(owner, {});
  stopRoutines(owner);
}

void Scheduler::runDue() {
  runCalls();
  runRoutines();
}

void Scheduler::takeDue(Queue& queue, double now, std::vector<Queued>& due) {
  while (!queue.empty() && queue.top().due <= now) {
    if (calls_.count(queue.top().id)) due.push_back(queue.top());
    queue.pop();
  }
}

void Scheduler::runCalls() {
  std::vector<Queued> due;
  // All due calls are collected before one runs, so a zero-delay call made by an operation waits
  // for the next pass. Scaled calls run ahead of real-time ones, whatever their due times.
  takeDue(scaledQueue_, clock_->time(), due);
  takeDue(realQueue_, clock_->realTime(), due);
  for (const Queued& queued : due) {
    auto it = calls_.find(queued.id);
    if (it == calls_.end()) continue;  // cancelled by an earlier call of this pass
    // Copied and removed before it runs, so the operation sees itself as no longer pending and may
    // schedule itself again.
    const Call call = it->second;
    calls_.erase(it);
    auto& owned = callsByOwner_[call.owner];
    std::erase(owned, queued.id);
    if (owned.empty()) callsByOwner_.erase(call.owner);
    runContained(*call.owner, call.operation->name, AfterFailure::KeepGoing,
                 [&call] { call.operation->call(*call.owner, Argument{}); });
  }
}

bool Scheduler::isDue(const RoutineEntry& entry) const {
  // A routine never resumes in the frame it was suspended in: suspended in frame 7, it can go on
  // from frame 8.
  if (entry.stopped || clock_->frameCount() <= entry.suspendedAt) return false;
  const RoutineWait& wait = entry.routine.wait();
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::Seconds:
      return clock_->now(wait.domain == TimeDomain::Real) >= entry.deadline;
    case RoutineWait::Kind::Until:
      return wait.ready();
  }
  return false;
}

void Scheduler::advance(RoutineEntry& entry) {
  // A routine that threw has ended where it stood; its behaviour goes on.
  const bool resumed = runContained(*entry.owner, "routine", AfterFailure::KeepGoing, [&] { entry.routine.resume(); });
  if (!resumed || entry.routine.done()) {
    entry.stopped = true;
    return;
  }
  const RoutineWait& wait = entry.routine.wait();
  entry.suspendedAt = clock_->frameCount();
  // Counted from the moment of suspension: a 2 second wait begun at 10.1 ends at 12.1. Only waits
  // of kind Seconds read it.
  entry.deadline = clock_->now(wait.domain == TimeDomain::Real) + wait.seconds;
}

void Scheduler::runRoutines() {
  // Routines started while this runs are appended and wait for the next frame.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& entry = *routines_[i];
    if (isDue(entry)) advance(entry);
  }
  std::erase_if(routines_, [](const auto& entry) { return entry->stopped; });
}

}  // namespace curbside
