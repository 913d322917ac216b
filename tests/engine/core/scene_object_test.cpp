/*
 * Checks scene objects in four areas: the active state and callbacks, destruction, parenting with
 * the poses it changes, and component lookup. Recorders write their callbacks to the journal, and
 * taking the journal empties it, so each expectation covers what happened since the last take.
 * Pose tests often read a value before they move an ancestor, so that a cached result left stale
 * would be seen. Frames run only through step, which separates what a call does at once from what
 * waits for the frame.
 */
#include "engine/core/scene_object.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/core/math.h"
#include "support/engine_fixture.h"
#include "support/recorder.h"

namespace curbside::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneObjectTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override { Recorder::registerType(types); }

  // The label is the first part of the recorder's journal lines, so tests with several recorders
  // need a different one for each.
  Recorder& addRecorder(SceneObject& object, const std::string& label) {
    auto& recorder = object.addComponent<Recorder>();
    recorder.label = label;
    return recorder;
  }

  JournalScope journal;
};

TEST_F(SceneObjectTest, ActiveInHierarchyNeedsEveryParentActive) {
  SceneObject& root = scene().createObject("root");
  SceneObject& child = root.createChild("child");
  SceneObject& grandchild = child.createChild("grandchild");
  root.setActive(false);
  // An object's own flag is untouched by its parents; only the hierarchy state combines the two.
  EXPECT_TRUE(grandchild.activeSelf());
  EXPECT_FALSE(grandchild.activeInHierarchy());
  root.setActive(true);
  child.setActive(false);
  EXPECT_FALSE(grandchild.activeInHierarchy());
  EXPECT_TRUE(root.activeInHierarchy());
}

TEST_F(SceneObjectTest, InactiveObjectLoadsAtItsFirstActivationAndStartsTheFrameAfter) {
  loadScene("S",
            R"({"objects": [{"name": "a", "active": false, "components": [{"type": "Recorder", "label": "a"}]}]})");
  step(2);
  // Two whole frames leave no trace: an inactive object is not even loaded.
  EXPECT_THAT(journal.take(), IsEmpty());
  SceneObject& a = *scene().find("a");
  a.setActive(true);
  // Load and enable run inside setActive, while start waits for the next step.
  EXPECT_THAT(journal.take(), ElementsAre("a.load", "a.enable"));
  step();
  EXPECT_THAT(journal.take(), ElementsAre("a.start", "a.frame", "a.late"));
  a.setActive(false);
  a.setActive(true);
  step();
  EXPECT_THAT(journal.take(), ElementsAre("a.disable", "a.enable", "a.frame", "a.late")) << "load and start run once";
}

TEST_F(SceneObjectTest, DeactivatingAParentDisablesTheWholeActiveSubtree) {
  SceneObject& root = scene().createObject("root");
  SceneObject& child = root.createChild("child");
  SceneObject& idle = root.createChild("idle");
  // Switched off by its own flag, so it must be missing from both lists below: it has nothing to
  // disable with its parent, and turning the parent back on must not wake it.
  idle.setActive(false);
  addRecorder(root, "root");
  addRecorder(child, "child");
  addRecorder(idle, "idle");
  journal.take();
  root.setActive(false);
  EXPECT_THAT(journal.take(), ElementsAre("root.disable", "child.disable"));
  root.setActive(true);
  EXPECT_THAT(journal.take(), ElementsAre("root.enable", "child.enable"));
}

TEST_F(SceneObjectTest, DisabledBehaviourStartsOnlyOnceEnabled) {
  SceneObject& object = scene().createObject("o");
  Recorder& recorder = addRecorder(object, "r");
  recorder.setEnabled(false);
  step(2);
  // The component was disabled before its first frame, so it has been loaded and enabled but never
  // started. The start comes in the first frame after it is enabled again.
  EXPECT_THAT(journal.take(), ElementsAre("r.load", "r.enable", "r.disable"));
  recorder.setEnabled(true);
  step();
  EXPECT_THAT(journal.take(), ElementsAre("r.enable", "r.start", "r.frame", "r.late"));
}

TEST_F(SceneObjectTest, DestroyWaitsForTheEndOfTheFrameAndRunsDisableThenDestroy) {
  SceneObject& object = scene().createObject("o");
  SceneObject& child = object.createChild("c");
  addRecorder(object, "o");
  addRecorder(child, "c");
  step();
  journal.take();
  Ref<SceneObject> handle(object);
  object.destroy();
  // Destruction is only pending here, so the reference still holds, and both objects get one more
  // frame and late call in the next step. The child is then taken down before its parent, each
  // with disable ahead of destroy.
  EXPECT_TRUE(handle);
  step();
  EXPECT_THAT(journal.take(), ElementsAre("o.frame", "c.frame", "o.late", "c.late", "c.disable", "c.destroy",
                                          "o.disable", "o.destroy"));
  EXPECT_FALSE(handle) << "references to a destroyed object read empty";
  EXPECT_EQ(scene().find("o"), nullptr);
}

TEST_F(SceneObjectTest, DestroyNowTakesEffectAtOnceAndAnEmptyReferenceThrowsOnUse) {
  SceneObject& object = scene().createObject("o");
  Ref<SceneObject> handle(object);
  object.destroyNow();
  EXPECT_FALSE(handle);
  // Using the empty reference must throw instead of following a pointer to an object that is gone.
  EXPECT_THROW(handle->name(), std::logic_error);
}

TEST_F(SceneObjectTest, DestroyingFromInsideAFrameIsSafe) {
  SceneObject& a = scene().createObject("a");
  SceneObject& b = scene().createObject("b");
  Recorder& killer = addRecorder(a, "a");
  addRecorder(b, "b");
  killer.target = &b;
  step();
  // Two requests aim at the same object: a delayed call that deactivates it through the recorder's
  // target, and its own pending destruction. The second frame leaves time for whatever the first
  // one puts off.
  killer.callLater("deactivateTarget", 0.0);
  b.destroy();
  step(2);
  EXPECT_EQ(scene().find("b"), nullptr);
}

struct ParentCase {
  const char* name;
  bool keepWorldPose;
  // The parent is at (10, 0, 0) with a yaw of 90. Keeping the world pose, the offset (-9, 2, 3)
  // becomes local: z takes the world x of -9 and x takes minus the world z, giving (-3, 2, -9).
  // Otherwise the local (1, 2, 3) is kept and turns into the offset (3, 2, -1), so the world
  // position is (13, 2, -1).
  glm::vec3 expectedWorldPosition;
  glm::vec3 expectedLocalPosition;
};

class Reparenting : public SceneObjectTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(Reparenting, KeepsOrResetsTheWorldPose) {
  const ParentCase& c = GetParam();
  SceneObject& parent = scene().createObject("parent");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEuler({0, 90, 0});
  SceneObject& object = scene().createObject("object");
  object.transform().setPosition({1, 2, 3});
  object.setParent(&parent, c.keepWorldPose);
  EXPECT_TRUE(approxEqual(object.transform().position(), c.expectedWorldPosition));
  EXPECT_TRUE(approxEqual(object.transform().localPosition(), c.expectedLocalPosition));
  EXPECT_EQ(object.parent(), &parent);
  EXPECT_EQ(scene().find("parent/object"), &object);
}

// Yaw 90 maps local +z to world +x and local +x to world -z.
INSTANTIATE_TEST_SUITE_P(Transforms, Reparenting,
                         ::testing::Values(ParentCase{"keep", true, {1, 2, 3}, {-3, 2, -9}},
                                           ParentCase{"reset", false, {13, 2, -1}, {1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneObjectTest, ParentingUnderItsOwnChildIsRefused) {
  SceneObject& root = scene().createObject("root");
  SceneObject& child = root.createChild("child");
  // Accepting this would make a loop of parents that no walk up the tree could leave, so the call
  // throws and the old relation stays.
  EXPECT_THROW(root.setParent(&child), std::logic_error);
  EXPECT_EQ(child.parent(), &root);
}

TEST_F(SceneObjectTest, MovingUnderAnInactiveParentDisablesItsBehaviours) {
  SceneObject& hidden = scene().createObject("hidden");
  hidden.setActive(false);
  SceneObject& object = scene().createObject("object");
  addRecorder(object, "o");
  journal.take();
  object.setParent(&hidden);
  // A move that changes the hierarchy state acts like setActive: the object's own flag stays on,
  // yet its behaviours are disabled. Moving it back to the root enables them without a second
  // load.
  EXPECT_THAT(journal.take(), ElementsAre("o.disable"));
  object.setParent(nullptr);
  EXPECT_THAT(journal.take(), ElementsAre("o.enable"));
}

TEST_F(SceneObjectTest, ChildWorldPoseFollowsItsParent) {
  SceneObject& parent = scene().createObject("parent");
  SceneObject& child = parent.createChild("child");
  child.transform().setLocalPosition({0, 0, 2});
  const auto before = child.transform().version();
  parent.transform().setEuler({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  // The child's version rises although only its parent was changed, so code that compares versions
  // notices moves of an ancestor too.
  EXPECT_GT(child.transform().version(), before);
  // The local offset of 2 along z is doubled by the parent's scale and turned by its yaw onto +x,
  // which gives 4.
  EXPECT_TRUE(approxEqual(child.transform().position(), {4, 0, 0}));
  EXPECT_TRUE(approxEqual(child.transform().forward(), {1, 0, 0}));
}

// The world rotation is cached like the world matrix: a read after the parent turned sees the turn.
TEST_F(SceneObjectTest, CachedWorldRotationFollowsEveryAncestor) {
  SceneObject& root = scene().createObject("root");
  SceneObject& middle = root.createChild("middle");
  SceneObject& leaf = middle.createChild("leaf");
  leaf.transform().setLocalEuler({0, 30, 0});
  // This read fills the cache. Without it, the later reads would pass even if a parent's turn did
  // not mark the cached rotation as out of date.
  EXPECT_TRUE(approxEqual(leaf.transform().euler(), {0, 30, 0}));
  root.transform().setEuler({0, 90, 0});
  EXPECT_TRUE(approxEqual(leaf.transform().euler(), {0, 120, 0}));
  middle.transform().setLocalEuler({0, -60, 0});
  // The yaws add up down the chain: 90 - 60 + 30 = 60.
  EXPECT_TRUE(approxEqual(leaf.transform().euler(), {0, 60, 0}));
  leaf.setParent(nullptr);
  // Detaching without a second argument keeps the world pose, so the yaw of 60 moves into the
  // local rotation.
  EXPECT_TRUE(approxEqual(leaf.transform().euler(), {0, 60, 0}));
  EXPECT_TRUE(approxEqual(leaf.transform().localEuler(), {0, 60, 0}));
}

// The inverse matrix is cached too: world points are read back into local space after any ancestor moved, and a
// child placed in world space under a moved parent lands where it was asked to.
TEST_F(SceneObjectTest, WorldToLocalFollowsEveryAncestor) {
  SceneObject& root = scene().createObject("root");
  SceneObject& middle = root.createChild("middle");
  SceneObject& leaf = middle.createChild("leaf");
  middle.transform().setLocalPosition({1, 0, 0});
  EXPECT_TRUE(approxEqual(middle.transform().inverseTransformPoint({1, 0, 3}), {0, 0, 3}));
  root.transform().setEuler({0, 90, 0});
  // The root's yaw carries the middle object from (1, 0, 0) to (0, 0, -1), so this world point is
  // now its origin.
  EXPECT_TRUE(approxEqual(middle.transform().inverseTransformPoint({0, 0, -1}), {0, 0, 0}));
  root.transform().setLocalScale({2, 2, 2});
  // With the root's scale the middle object is at (0, 0, -2). The point lies 2 along world x from
  // it, which is local z after the yaw, and half as far once the scale is taken out: (0, 0, 1).
  EXPECT_TRUE(approxEqual(middle.transform().inverseTransformPoint({2, 0, -2}), {0, 0, 1}));
  leaf.transform().setPositionAndRotation({5, 1, -2}, fromEuler({0, 180, 0}));
  EXPECT_TRUE(approxEqual(leaf.transform().position(), {5, 1, -2}));
  EXPECT_TRUE(approxEqual(leaf.transform().euler(), {0, 180, 0}));
  // Moves the parent after the leaf was placed. Placing the leaf again with an inverse matrix from
  // before this move would put it in the wrong spot.
  middle.transform().setLocalPosition({0, 0, 0});
  leaf.transform().setPositionAndRotation({5, 1, -2}, fromEuler({0, 45, 0}));
  EXPECT_TRUE(approxEqual(leaf.transform().position(), {5, 1, -2}));
  EXPECT_TRUE(approxEqual(leaf.transform().forward(), {std::sqrt(0.5f), 0, std::sqrt(0.5f)}));
}

// The world position is worked out without the rest of the matrix; it must be the matrix's translation to the bit
// (negative zeros included), read before the matrix and after it, at the root and two levels down.
TEST_F(SceneObjectTest, WorldPositionIsTheMatrixTranslationToTheBit) {
  struct Pose {
    glm::vec3 position, euler, scale;
  };
  // Each pose is used at each of the three levels, which makes 5 * 5 * 5 = 125 hierarchies. They
  // mix signed zeros, tiny and large values, uneven scales and one mirrored axis, where a
  // different order of float operations would show in the last bits.
  const Pose poses[] = {{{-0.f, 0.f, -0.f}, {0, 0, 0}, {1, 1, 1}},
                        {{1.5f, -0.f, -2.25f}, {0, 90, 0}, {2, 2, 2}},
                        {{-3.1f, 0.7f, 1e-7f}, {10, -37, 5}, {0.6f, 1.8f, 0.6f}},
                        {{0.f, -0.f, 0.f}, {-0.f, 180, -0.f}, {1.666667f, 0.555556f, 1.666667f}},
                        {{123.456f, -78.9f, 0.001f}, {45, 45, 45}, {-1, 1, 1}}};
  for (const Pose& root : poses) {
    for (const Pose& middle : poses) {
      for (const Pose& leaf : poses) {
        SceneObject& a = scene().createObject("a");
        SceneObject& b = a.createChild("b");
        SceneObject& c = b.createChild("c");
        for (auto [object, pose] : {std::pair{&a, &root}, std::pair{&b, &middle}, std::pair{&c, &leaf}}) {
          object->transform().setLocalPosition(pose->position);
          object->transform().setLocalEuler(pose->euler);
          object->transform().setLocalScale(pose->scale);
        }
        // From the leaf upwards, so the leaf's position is read before any matrix of this
        // hierarchy has been asked for. The other two are read after the leaf's matrix was.
        for (SceneObject* object : {&c, &b, &a}) {
          const glm::vec3 early = object->transform().position();
          const glm::vec3 fromMatrix(object->transform().localToWorld()[3]);
          for (int i = 0; i < 3; ++i) {
            // Comparing the values alone is not enough, since -0 equals +0 for floats; the sign
            // bit is checked on its own.
            EXPECT_EQ(std::signbit(early[i]), std::signbit(fromMatrix[i])) << object->name() << " axis " << i;
            EXPECT_EQ(early[i], fromMatrix[i]) << object->name() << " axis " << i;
          }
        }
        // Removes the whole hierarchy at once, or the scene would fill up with 375 objects, as no
        // frame runs in this test.
        a.destroyNow();
      }
    }
  }
}

class CountingWatcher : public TransformWatcher {
 public:
  // Keeps the name of the transform that reported, which lets one watcher follow several objects
  // and still tell them apart.
  void transformChanged(const Transform& transform) override { seen.push_back(transform.object().name()); }
  std::vector<std::string> seen;
};

TEST_F(SceneObjectTest, WatchersHearOfTheirOwnAndTheirAncestorsMovesUntilTheyStop) {
  SceneObject& parent = scene().createObject("parent");
  SceneObject& child = parent.createChild("child");
  SceneObject& other = scene().createObject("other");
  CountingWatcher watcher;
  child.transform().watch(watcher);
  other.transform().watch(watcher);
  child.transform().setLocalPosition({1, 0, 0});
  parent.transform().setEuler({0, 45, 0});
  other.transform().setLocalScale({2, 2, 2});
  // The parent's turn is heard through the child, under the child's name. The parent itself is not
  // watched, so its name does not appear.
  EXPECT_THAT(watcher.seen, ElementsAre("child", "child", "other"));
  child.setParent(nullptr);
  // A change of parent must give at least one notice. How many is left open, which is why the size
  // is only compared with 3.
  ASSERT_GT(watcher.seen.size(), 3u);
  EXPECT_EQ(watcher.seen.back(), "child");
  const std::size_t heard = watcher.seen.size();
  // Watching ends for each transform on its own, so both have to be unwatched. The parts of the
  // test before and after share one list, and its size must not grow any more.
  child.transform().unwatch(watcher);
  child.transform().setLocalPosition({2, 0, 0});
  other.transform().unwatch(watcher);
  other.transform().setLocalPosition({2, 0, 0});
  EXPECT_EQ(watcher.seen.size(), heard);
}

TEST_F(SceneObjectTest, ComponentLookupsWalkTheHierarchy) {
  SceneObject& root = scene().createObject("root");
  SceneObject& child = root.createChild("child");
  Recorder& deep = addRecorder(child, "deep");
  EXPECT_EQ(root.getComponent<Recorder>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<Recorder>(), &deep);
  // The search upwards begins with the object itself, so the child finds its own recorder.
  EXPECT_EQ(child.getComponentInParent<Recorder>(), &deep);
  child.setActive(false);
  // Inactive children are passed over unless the caller asks for them with true.
  EXPECT_EQ(root.getComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root.getComponentInChildren<Recorder>(true), &deep);
}

// Lookups are remembered, "none" included, until the object gains a component; the first match stays the answer.
TEST_F(SceneObjectTest, AComponentAddedAfterALookupIsFoundByTheNextOne) {
  SceneObject& object = scene().createObject("object");
  EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
  // Asks by the base type too, so that both empty answers would be remembered. Adding the recorder
  // below has to drop the two of them, not just the one for the exact type.
  EXPECT_EQ(object.getComponent<Behaviour>(), nullptr);
  Recorder& first = addRecorder(object, "first");
  EXPECT_EQ(object.getComponent<Recorder>(), &first);
  addRecorder(object, "second");
  EXPECT_EQ(object.getComponent<Behaviour>(), &first);
  // The second recorder must not take over from the first in a single lookup, while the list
  // lookup has to see both.
  EXPECT_EQ(object.getComponent<Recorder>(), &first);
  EXPECT_EQ(object.getComponents<Recorder>().size(), 2u);
}

}  // namespace
}  // namespace curbside::test
