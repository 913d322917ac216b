#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace curbside {

// The per-moment lists of started behaviours, and the queue of behaviours waiting for onStart.
// A behaviour joins the lists of the moments it overrides right after its onStart, so nothing
// runs a frame or physics step before it started. Leaving a list only blanks its slot; blanks are
// squeezed out between frames, so lists can change safely while they are being walked.
class BehaviourLists {
 public:
  enum List { Frame, LateFrame, PhysicsStep, IkPass, kListCount };

  void queueStart(Behaviour& behaviour);
  // Runs onStart for every queued behaviour that is live, including ones queued meanwhile.
  void runStarts();
  void remove(Behaviour& behaviour);

  template <class Visit>
  void forEachLive(List list, const Visit& visit) {
    auto& entries = lists_[list];
    for (std::size_t i = 0; i < entries.size(); ++i) {
      Behaviour* behaviour = entries[i];
      if (behaviour && behaviour->live_) visit(*behaviour);
    }
  }
  std::size_t size(List list) const { return lists_[list].size(); }

  // Squeezes out blank slots; call between frames only.
  void compact();

 private:
  void join(Behaviour& behaviour);

  std::vector<Ref<Behaviour>> startQueue_;
  std::vector<Behaviour*> lists_[kListCount];
  bool holesLeft_ = false;
};

}  // namespace curbside
