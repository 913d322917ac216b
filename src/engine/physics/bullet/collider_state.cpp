/*
 * Queues a collider at most once between two takings: transformChanged appends it and sets
 * queued_, and moveTaken clears the flag so that the next move counts again.
 */
#include "engine/physics/bullet/collider_state.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace curbside {

ColliderState::~ColliderState() { stopFollowingMoves(); }

bool ColliderState::movable() const { return body && !body->isKinematic(); }

void ColliderState::followMoves(std::vector<ColliderState*>& queue) {
  // Leaves the earlier queue first, so that no entry stays behind in it.
  stopFollowingMoves();
  moveQueue_ = &queue;
  collider.transform().watch(*this);
}

void ColliderState::stopFollowingMoves() {
  if (!moveQueue_) return;
  collider.transform().unwatch(*this);
  if (queued_) std::erase(*moveQueue_, this);
  queued_ = false;
  moveQueue_ = nullptr;
}

void ColliderState::transformChanged(const Transform& /*transform*/) {
  if (queued_) return;
  queued_ = true;
  moveQueue_->push_back(this);
}

}  // namespace curbside
