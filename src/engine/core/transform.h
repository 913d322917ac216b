#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace curbside {

class SceneObject;
class Transform;

// Told when a watched transform's world pose may have changed: its own pose, or an ancestor's, or its parent. Called
// in the middle of the change, so a watcher only notes it and reads the pose later.
class TransformWatcher {
 public:
  virtual void transformChanged(const Transform& transform) = 0;

 protected:
  ~TransformWatcher() = default;
};

enum class Space { Local, World };

// Position, rotation and scale of a scene object, local to its parent, with world views derived
// on demand. The world matrix is cached and recomputed only after this transform or one of its
// ancestors changed, and so are the world position, the world rotation and the inverse matrix, each
// on its own; `version()` counts those changes so that systems such as physics can tell cheaply
// whether an object moved since they last looked, and watchers are told of them as they happen, so
// that nobody has to poll thousands of objects.
// Angles at this interface are Euler degrees (pitch about x, yaw about y, roll about z).
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return *owner_; }
  Transform* parent() const;

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  glm::vec3 localEuler() const;
  void setLocalPosition(const glm::vec3& position);
  void setLocalRotation(const glm::quat& rotation);
  void setLocalEuler(const glm::vec3& degrees);
  void setLocalScale(const glm::vec3& scale);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 euler() const;
  glm::vec3 lossyScale() const;
  void setPosition(const glm::vec3& position);
  void setRotation(const glm::quat& rotation);
  void setEuler(const glm::vec3& degrees);
  void setPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  void translate(const glm::vec3& delta, Space space = Space::Local);
  void rotate(const glm::vec3& eulerDegrees, Space space = Space::Local);
  void lookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0, 1, 0});

  const glm::mat4& localToWorld() const;
  const glm::mat4& worldToLocal() const;
  glm::vec3 transformPoint(const glm::vec3& local) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 transformDirection(const glm::vec3& local) const { return rotation() * local; }

  // Grows whenever this transform's world pose may have changed.
  std::uint64_t version() const { return version_; }

  // A watcher is told of every later change until it stops watching; it must stop before it goes away.
  void watch(TransformWatcher& watcher);
  void unwatch(TransformWatcher& watcher);

 private:
  friend class SceneObject;
  void changed();
  void refreshWorld() const;

  SceneObject* owner_;
  glm::vec3 localPosition_{0.f};
  glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};
  mutable glm::mat4 world_{1.f};
  mutable glm::quat worldRotation_{1.f, 0.f, 0.f, 0.f};
  mutable bool worldDirty_ = true;
  mutable glm::vec3 worldPosition_{0.f};
  mutable bool positionDirty_ = true;
  mutable bool rotationDirty_ = true;
  // The inverse of world_, worked out when first asked for after a change: a parent that stands still is asked for
  // it by every child placed in world space, frame after frame.
  mutable glm::mat4 worldInverse_{1.f};
  mutable bool inverseDirty_ = true;
  std::uint64_t version_ = 0;
  std::vector<TransformWatcher*> watchers_;
};

}  // namespace curbside
