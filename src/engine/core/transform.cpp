#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace curbside {

Transform* Transform::parent() const {
  SceneObject* parent = owner_->parent();
  return parent ? &parent->transform() : nullptr;
}

glm::vec3 Transform::localEuler() const { return toEuler(localRotation_); }

void Transform::setLocalPosition(const glm::vec3& position) {
  localPosition_ = position;
  changed();
}

void Transform::setLocalRotation(const glm::quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  changed();
}

void Transform::setLocalEuler(const glm::vec3& degrees) { setLocalRotation(fromEuler(degrees)); }

void Transform::setLocalScale(const glm::vec3& scale) {
  localScale_ = scale;
  changed();
}

// The world matrix's last column without the rest of the matrix: most readers want the position alone. It is summed
// as the matrix product sums that column, and the local translation enters as glm::translate leaves it (a -0 comes
// out +0 there, hence the + 0.f), so this is the matrix's translation to the bit.
glm::vec3 Transform::position() const {
  if (positionDirty_) {
    const glm::vec3 own = localPosition_ + 0.f;
    const Transform* up = parent();
    if (up) {
      const glm::mat4& parentToWorld = up->localToWorld();
      worldPosition_ =
          glm::vec3(parentToWorld[0] * own.x + parentToWorld[1] * own.y + parentToWorld[2] * own.z + parentToWorld[3]);
    } else {
      worldPosition_ = own;
    }
    positionDirty_ = false;
  }
  return worldPosition_;
}

glm::quat Transform::rotation() const {
  if (rotationDirty_) {
    const Transform* up = parent();
    worldRotation_ = up ? glm::normalize(up->rotation() * localRotation_) : localRotation_;
    rotationDirty_ = false;
  }
  return worldRotation_;
}

glm::vec3 Transform::euler() const { return toEuler(rotation()); }

glm::vec3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up ? up->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& position) {
  const Transform* up = parent();
  setLocalPosition(up ? up->inverseTransformPoint(position) : position);
}

void Transform::setRotation(const glm::quat& rotation) {
  const Transform* up = parent();
  setLocalRotation(up ? glm::inverse(up->rotation()) * rotation : rotation);
}

void Transform::setEuler(const glm::vec3& degrees) { setRotation(fromEuler(degrees)); }

// One change for both, so watchers and children hear of it once.
void Transform::setPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
  const OneChange once(*this);
  setPosition(position);
  setRotation(rotation);
}

void Transform::translate(const glm::vec3& delta, Space space) {
  setPosition(position() + (space == Space::Local ? rotation() * delta : delta));
}

void Transform::rotate(const glm::vec3& eulerDegrees, Space space) {
  const glm::quat turn = fromEuler(eulerDegrees);
  if (space == Space::Local) {
    setLocalRotation(localRotation_ * turn);
  } else {
    setRotation(turn * rotation());
  }
}

void Transform::lookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
  setRotation(lookRotation(worldPoint - position(), worldUp));
}

const glm::mat4& Transform::localToWorld() const {
  if (worldDirty_) refreshWorld();
  return world_;
}

// The matrix and the rotation are each worked out when first asked for (a walker turning to its next point asks for
// its rotation alone), and a parent's are then cached too, so reading a deep object's pose walks up only as far as
// the first ancestor that has not changed.
void Transform::refreshWorld() const {
  glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) * glm::mat4_cast(localRotation_);
  local = glm::scale(local, localScale_);
  const Transform* up = parent();
  world_ = up ? up->localToWorld() * local : local;
  worldDirty_ = false;
}

const glm::mat4& Transform::worldToLocal() const {
  if (inverseDirty_) {
    worldInverse_ = glm::inverse(localToWorld());
    inverseDirty_ = false;
  }
  return worldInverse_;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 1.f));
}

void Transform::watch(TransformWatcher& watcher) { watchers_.push_back(&watcher); }

void Transform::unwatch(TransformWatcher& watcher) { std::erase(watchers_, &watcher); }

void Transform::changed() {
  ++version_;
  worldDirty_ = true;
  positionDirty_ = true;
  rotationDirty_ = true;
  inverseDirty_ = true;
  if (holdNotices_ > 0) {
    noticeHeld_ = true;
    return;
  }
  tellWatchersAndChildren();
}

void Transform::tellWatchersAndChildren() {
  for (TransformWatcher* watcher : watchers_) watcher->transformChanged(*this);
  for (const auto& child : owner_->children()) child->transform().changed();
}

Transform::OneChange::~OneChange() {
  if (--transform_.holdNotices_ > 0 || !transform_.noticeHeld_) return;
  transform_.noticeHeld_ = false;
  transform_.tellWatchersAndChildren();
}

}  // namespace curbside
