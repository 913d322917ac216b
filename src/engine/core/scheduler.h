#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/time_domain.h"

namespace curbside {

class Behaviour;
class Clock;
struct OperationInfo;

// Delayed calls and routines, run at one point of the frame (after onFrame, before onLateFrame).
// Calls due by the same time run in the order they were made. Work added while due work runs
// waits for the next frame.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(&clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void callLater(Behaviour& owner, const OperationInfo& operation, double seconds, TimeDomain domain);
  // Cancels the owner's pending calls of `operation`; an empty name cancels them all.
  void cancelCalls(const Behaviour& owner, std::string_view operation);
  bool isCallPending(const Behaviour& owner, std::string_view operation) const;
  std::size_t pendingCallCount() const { return calls_.size(); }

  std::uint64_t startRoutine(Behaviour& owner, Routine routine);
  void stopRoutine(std::uint64_t id);
  void stopRoutines(const Behaviour& owner);
  std::size_t runningRoutineCount() const;

  // Everything of a behaviour that is being destroyed.
  void forget(const Behaviour& owner);

  void runDue();

 private:
  struct Call {
    Behaviour* owner;
    const OperationInfo* operation;
    double due;
  };
  struct Queued {
    double due;
    std::uint64_t id;
    bool operator>(const Queued& other) const { return due != other.due ? due > other.due : id > other.id; }
  };
  using Queue = std::priority_queue<Queued, std::vector<Queued>, std::greater<>>;
  struct RoutineEntry {
    std::uint64_t id;
    Behaviour* owner;
    Routine routine;
    double deadline = 0;
    std::int64_t suspendedAt = 0;
    bool stopped = false;
  };

  Queue& queueFor(TimeDomain domain) { return domain == TimeDomain::Real ? realQueue_ : scaledQueue_; }
  void takeDue(Queue& queue, double now, std::vector<Queued>& due);
  void runCalls();
  void runRoutines();
  void advance(RoutineEntry& entry);
  bool isDue(const RoutineEntry& entry) const;

  const Clock* clock_;
  std::uint64_t nextId_ = 1;
  std::unordered_map<std::uint64_t, Call> calls_;
  std::unordered_map<const Behaviour*, std::vector<std::uint64_t>> callsByOwner_;
  Queue scaledQueue_;
  Queue realQueue_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
};

}  // namespace curbside
