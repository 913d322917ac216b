/*
 * Turns the lists gathered during a step into behaviour callbacks. Each overlap or touch goes to
 * one side and then the other, and its dead flag is read again in between, because the first
 * side's callbacks can end the pair. All calls go through one helper, which picks the active
 * behaviours that take the given phase and contains their failures.
 */
#include "engine/physics/bullet/report_dispatch.h"

#include "engine/core/contained_call.h"
#include "engine/core/scene_object.h"
#include "engine/physics/bullet/collider_state.h"
#include "engine/physics/bullet/contact_tracker.h"
#include "engine/physics/bullet/convert.h"
#include "engine/physics/bullet/joint_set.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/fixed_joint.h"

namespace curbside {

namespace {

using Overlap = ContactTracker::Overlap;
using Touch = ContactTracker::Touch;
using TriggerMoment = void (Behaviour::*)(Collider&);

// Index loop and a guard on the object: a behaviour may add components or destroy the object while it runs. A
// behaviour whose handler of `moment` fails is disabled, like one whose frame fails. Only behaviours have phases, so
// a component whose type takes `phase` is one.
template <class Call>
void toBehaviours(SceneObject& object, Phase phase, std::string_view moment, const Call& call) {
  const Ref<SceneObject> alive(object);
  for (std::size_t i = 0; alive && i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    if (!(component.type().phases & phase)) continue;
    auto& behaviour = static_cast<Behaviour&>(component);
    // Asked as each behaviour's turn comes, so one that an earlier callback disabled gets no call.
    if (!behaviour.isActiveAndEnabled()) continue;
    runContained(behaviour, moment, AfterFailure::Disable, [&] { call(behaviour); });
  }
}

// A dead pair's colliders may already be destroyed: nothing of them is touched once it is dead.
void reportOverlap(const Overlap& overlap, TriggerMoment moment, std::string_view name) {
  if (overlap.dead) return;
  Collider& trigger = overlap.trigger->collider;
  Collider& other = overlap.other->collider;
  toBehaviours(trigger.object(), kPhaseTriggerReports, name, [&](Behaviour& behaviour) { (behaviour.*moment)(other); });
  // The trigger side's callbacks may have ended the pair, and `other` may be gone with it, so the
  // flag is read before `other` is used again.
  if (overlap.dead) return;
  toBehaviours(other.object(), kPhaseTriggerReports, name, [&](Behaviour& behaviour) { (behaviour.*moment)(trigger); });
}

// Sends one side's view of the touch to the collider's own object, then to its body's object when
// that is a different one. A collider on a child of its body's object thus reports to both
// objects; a static one reports once.
void reportTouchTo(const Touch& touch, bool firstSide) {
  if (touch.dead) return;
  Collider& own = (firstSide ? touch.first : touch.second)->collider;
  Collider& other = (firstSide ? touch.second : touch.first)->collider;
  Contact contact;
  contact.ownCollider = &own;
  contact.otherCollider = &other;
  contact.otherObject = &other.bodyObject();
  contact.point = toGlm(touch.point);
  // With normalOnSecond (0, 1, 0) the first side gets (0, 1, 0) and the second (0, -1, 0).
  contact.normal = toGlm(firstSide ? touch.normalOnSecond : -touch.normalOnSecond);
  contact.impulse = touch.impulse;
  SceneObject& ownObject = own.object();
  const auto report = [&](Behaviour& behaviour) { behaviour.onContactBegin(contact); };
  toBehaviours(ownObject, kPhaseContactReports, "onContactBegin", report);
  // The flag must be tested first: once the touch is dead, `own` may no longer exist to be asked
  // for its body.
  if (touch.dead || &own.bodyObject() == &ownObject) return;
  toBehaviours(own.bodyObject(), kPhaseContactReports, "onContactBegin", report);
}

void reportTouch(const Touch& touch) {
  reportTouchTo(touch, true);
  reportTouchTo(touch, false);
}

}  // namespace

void dispatchReports(ContactTracker& tracker, const std::vector<JointBreak>& breaks) {
  for (const Overlap& overlap : tracker.exits()) reportOverlap(overlap, &Behaviour::onTriggerExit, "onTriggerExit");
  for (const Overlap& overlap : tracker.overlaps()) {
    if (overlap.entered) reportOverlap(overlap, &Behaviour::onTriggerEnter, "onTriggerEnter");
  }
  // Overlaps that entered in this step are in the list too, so they get a stay in the same
  // dispatch as their enter.
  for (const Overlap& overlap : tracker.overlaps()) reportOverlap(overlap, &Behaviour::onTriggerStay, "onTriggerStay");
  for (const Touch& touch : tracker.touches()) {
    if (touch.began) reportTouch(touch);
  }
  for (const JointBreak& jointBreak : breaks) {
    // The reference is empty when the joint has been destroyed since it broke, for example by a
    // callback earlier in this dispatch.
    if (FixedJoint* joint = jointBreak.joint.get()) {
      toBehaviours(joint->object(), kPhaseJointReports, "onJointBreak",
                   [&](Behaviour& behaviour) { behaviour.onJointBreak(jointBreak.force); });
    }
  }
}

}  // namespace curbside
