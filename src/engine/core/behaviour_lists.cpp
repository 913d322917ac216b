/*
 * Moves behaviours from waiting for onStart to taking part in each moment. queueStart adds a
 * behaviour to the queue, runStarts joins each live one to the lists its phase mask names, and
 * remove and compact take it off in two steps. A slots_ entry is the behaviour's index in that
 * list, or -1.
 */
#include "engine/core/behaviour_lists.h"

#include "engine/core/contained_call.h"

namespace curbside {

namespace {
// Indexed by BehaviourLists::List, so the order must match that enum.
constexpr std::uint32_t kMaskOf[BehaviourLists::kListCount] = {kPhaseFrame, kPhaseLateFrame, kPhasePhysicsStep,
                                                               kPhaseIkPass};
}

void BehaviourLists::queueStart(Behaviour& behaviour) {
  if (behaviour.startQueued_ || behaviour.started_) return;
  behaviour.startQueued_ = true;
  startQueue_.emplace_back(behaviour);
}

void BehaviourLists::runStarts() {
  // Index loop: onStart may queue further behaviours, which start in this same pass.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Behaviour* behaviour = startQueue_[i].get();
    if (!behaviour) continue;
    behaviour->startQueued_ = false;
    // Disabled again before its start: it is queued afresh when it becomes live.
    if (!behaviour->live_ || behaviour->started_) continue;
    behaviour->started_ = true;
    // Joined before the call, so a remove during onStart finds the slots already set.
    join(*behaviour);
    runContained(*behaviour, "onStart", AfterFailure::Disable, [behaviour] { behaviour->onStart(); });
  }
  startQueue_.clear();
}

void BehaviourLists::join(Behaviour& behaviour) {
  for (int list = 0; list < kListCount; ++list) {
    if (!(behaviour.phases_ & kMaskOf[list])) continue;
    behaviour.slots_[list] = static_cast<int>(lists_[list].size());
    lists_[list].push_back(&behaviour);
  }
}

void BehaviourLists::remove(Behaviour& behaviour) {
  for (int list = 0; list < kListCount; ++list) {
    int& slot = behaviour.slots_[list];
    if (slot < 0) continue;
    // Blanked, not erased: erasing would shift later entries away from their stored slots.
    lists_[list][static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    holesLeft_ = true;
  }
}

void BehaviourLists::compact() {
  if (!holesLeft_) return;
  for (int list = 0; list < kListCount; ++list) {
    auto& entries = lists_[list];
    std::size_t kept = 0;
    for (Behaviour* behaviour : entries) {
      if (!behaviour) continue;
      behaviour->slots_[list] = static_cast<int>(kept);
      // kept never passes the read position, so this works in place: [A, null, B] becomes [A, B],
      // with B's slot going from 2 to 1.
      entries[kept++] = behaviour;
    }
    entries.resize(kept);
  }
  holesLeft_ = false;
}

}  // namespace curbside
