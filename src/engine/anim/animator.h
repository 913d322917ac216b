#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_state.h"
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace curbside {

class TypeRegistry;

// Where a hand reaches: `weight` 0 leaves it where the animation put it, 1 puts it on `position` (world).
struct HandGoal {
  float weight = 0.f;
  glm::vec3 position{0.f};
};

// Shows one of its states at a time: every frame, the first state whose condition holds. When that changes,
// the objects of the new state ease from where they are into its poses over the state's duration, in scaled
// time times `speed`; speed 0 holds everything where it is. Parameters are the bool parameters that the
// states' conditions name plus those listed in `parameters`; they keep their values while the object is
// inactive.
//
// Inverse kinematics: behaviours set the hand goal in their onIkPass, which runs after every onFrame and
// onLateFrame. The goal moves `hand` (when set) at once from the pose this frame's animation gave it; the next
// frame puts the hand back before the states pose it again, so a goal never builds up over frames.
class Animator : public Behaviour {
 public:
  float speed = 1.f;
  std::vector<std::string> parameters;
  std::vector<AnimatorState> states;
  Ref<SceneObject> hand;

  bool hasParameter(std::string_view name) const;
  // An unknown parameter is a console warning; it changes nothing and reads false.
  bool getBool(std::string_view name) const;
  void setBool(std::string_view name, bool value);

  // The state being shown, or nullptr before the first frame and while no condition holds.
  const AnimatorState* activeState() const;

  const HandGoal& handGoal() const { return handGoal_; }
  // The weight is limited to [0, 1].
  void setHandGoal(float weight, glm::vec3 position);

  void onStart() override;
  void onFrame() override;

  static void registerType(TypeRegistry& types);

 private:
  int chooseState() const;
  bool storedValue(std::string_view name) const;  // false when never set
  void enter(int state);
  void advance(double seconds);
  void applyPoses() const;
  void releaseHand();
  bool warnUnknown(std::string_view name) const;

  std::map<std::string, bool, std::less<>> values_;
  int active_ = -1;
  float progress_ = 1.f;    // of the ease into the active state, 0 to 1
  std::vector<Pose> from_;  // local poses the active state's objects eased from, one per pose
  HandGoal handGoal_;
  glm::vec3 handBase_{0.f};  // the hand's local position before the goal moved it
  bool handReached_ = false;
};

}  // namespace curbside
