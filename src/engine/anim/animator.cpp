/*
 * Chooses the first state whose condition holds and eases its objects from the poses they had on
 * entry to the state's own. Each frame first takes back the last hand goal, then chooses, advances
 * and applies, so a state entered there captures the hand without its reach. Hand goals set
 * afterwards start from the animated position.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside {

namespace {
// Slow at both ends, so a pose neither jumps off nor jolts to a stop.
float ease(float t) { return t * t * (3.f - 2.f * t); }
}  // namespace

bool Animator::hasParameter(std::string_view name) const {
  const auto named = [name](const std::string& parameter) { return parameter == name; };
  return std::any_of(parameters.begin(), parameters.end(), named) ||
         std::any_of(states.begin(), states.end(), [&](const AnimatorState& state) { return named(state.parameter); });
}

bool Animator::getBool(std::string_view name) const {
  if (warnUnknown(name)) return false;
  return storedValue(name);
}

bool Animator::storedValue(std::string_view name) const {
  auto it = values_.find(name);
  return it != values_.end() && it->second;
}

void Animator::setBool(std::string_view name, bool value) {
  if (warnUnknown(name)) return;
  values_.insert_or_assign(std::string(name), value);
}

// Points into `states`, so the result is good only until that vector changes.
const AnimatorState* Animator::activeState() const { return active_ < 0 ? nullptr : &states[active_]; }

// For a hand without a parent at x 0, weight 0.5 towards 10 gives 5. A second goal in the same
// pass, 0.5 towards 4, starts from 0 again and gives 2, not 4.5.
void Animator::setHandGoal(float weight, glm::vec3 position) {
  handGoal_ = {clamp01(weight), position};
  SceneObject* target = hand.get();
  if (!target) return;
  Transform& transform = target->transform();
  if (handReached_) {
    transform.setLocalPosition(handBase_);  // a second goal in the same pass reaches from the animated pose too
  } else {
    handBase_ = transform.localPosition();
    handReached_ = true;
  }
  transform.setPosition(glm::mix(transform.position(), position, handGoal_.weight));
}

void Animator::onStart() {
  enter(chooseState());
  progress_ = 1.f;  // the first state is shown as it is, not eased into
}

void Animator::onFrame() {
  releaseHand();
  const int chosen = chooseState();
  if (chosen != active_) enter(chosen);
  advance(engine().clock().deltaTime() * speed);
  applyPoses();
}

// Order decides when several states hold. An unset parameter reads false, so a state whose `value`
// is false holds before anything sets its parameter.
int Animator::chooseState() const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    const AnimatorState& state = states[i];
    // A state's own condition names a parameter by definition, so this runs every frame without asking if it is one.
    if (state.parameter.empty() || storedValue(state.parameter) == state.value) return static_cast<int>(i);
  }
  return -1;
}

// Entering in the middle of an ease starts from wherever the objects are then, so nothing jumps.
// With no state, the objects stay as they are.
void Animator::enter(int state) {
  active_ = state;
  progress_ = 0.f;
  from_.clear();
  if (state < 0) return;
  for (const AnimatorPose& pose : states[state].poses) {
    SceneObject* object = pose.object.get();
    if (object && pose.active) object->setActive(*pose.active);
    // A missing object still gets an entry, since applyPoses pairs `from_` with the poses by
    // index.
    from_.push_back(object ? Pose{object->transform().localPosition(), object->transform().localRotation()} : Pose{});
  }
}

void Animator::advance(double seconds) {
  if (active_ < 0) return;
  const float duration = states[active_].duration;
  // With duration 0.25, a step of 0.05 adds 0.2, so the ease takes five frames. A duration of zero
  // or less finishes at once and avoids the division.
  progress_ = duration > 0.f ? clamp01(progress_ + static_cast<float>(seconds) / duration) : 1.f;
}

void Animator::applyPoses() const {
  if (active_ < 0) return;
  const std::vector<AnimatorPose>& poses = states[active_].poses;
  // At progress 0.25 the eased share is about 0.156. Once progress is 1 the poses are still
  // written every frame, which holds the objects in place.
  const float t = ease(progress_);
  for (std::size_t i = 0; i < poses.size(); ++i) {
    SceneObject* object = poses[i].object.get();
    if (!object) continue;
    Transform& transform = object->transform();
    if (poses[i].position) transform.setLocalPosition(glm::mix(from_.at(i).position, *poses[i].position, t));
    if (poses[i].rotation) transform.setLocalRotation(glm::slerp(from_.at(i).rotation, *poses[i].rotation, t));
  }
}

void Animator::releaseHand() {
  if (handReached_ && hand) hand->transform().setLocalPosition(handBase_);
  // Dropped even when the hand is gone, so an old base is not restored later.
  handReached_ = false;
}

// True means unknown, which tells the caller to stop.
bool Animator::warnUnknown(std::string_view name) const {
  if (hasParameter(name)) return false;
  engine().log().warning("Animator on '" + object().path() + "' has no parameter '" + std::string(name) + "'");
  return true;
}

void Animator::registerType(TypeRegistry& types) {
  types.add<Animator>("Animator")
      .field("speed", &Animator::speed)
      .field("parameters", &Animator::parameters)
      .field("states", &Animator::states)
      .field("hand", &Animator::hand);
}

}  // namespace curbside
