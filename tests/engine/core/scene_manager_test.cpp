/*
 * Steps the engine frame by frame and reads the journal to see when one scene gives way to another
 * and in which order callbacks run. Each test starts with scene One current and an emptied
 * journal. Changes by name or by an async load happen during a step, while loadNow and instantiate
 * act within the call. Failures differ in the same way: a load by name writes to the log, an async
 * load sets its failed flag, and instantiate throws. Later tests cover objects that outlive their
 * scene and lookups by tag.
 */
#include "engine/core/scene_manager.h"

#include <gmock/gmock.h>

#include "engine/core/type_builder.h"
#include "support/engine_fixture.h"
#include "support/recorder.h"

namespace curbside::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SceneManagerTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override { Recorder::registerType(types); }
  void SetUp() override {
    writeScene("One", R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "label": "one"}]}]})");
    writeScene("Two", R"({"objects": [{"name": "B", "components": [{"type": "Recorder", "label": "two"}]}]})");
    engine().scenes().loadNow("One");
    // Removes one.load and one.enable. No frame has run yet, so one.start still appears in the
    // first step of a test.
    journal.take();
  }
  SceneManager& scenes() { return engine().scenes(); }
  JournalScope journal;
};

TEST_F(SceneManagerTest, LoadByNameReplacesTheSceneAtTheEndOfTheFrame) {
  scenes().load("Two");
  EXPECT_EQ(scene().name(), "One");
  step();
  EXPECT_EQ(scene().name(), "Two");
  // The old scene gets its whole frame before it is disabled and destroyed. The new one is loaded
  // and enabled in that same step, but its start waits for the next.
  EXPECT_THAT(journal.take(), ElementsAre("one.start", "one.frame", "one.late", "one.disable", "one.destroy",
                                          "two.load", "two.enable"));
  step();
  EXPECT_THAT(journal.take(), ElementsAre("two.start", "two.frame", "two.late"));
}

TEST_F(SceneManagerTest, ABadSceneByNameIsReportedAndTheCurrentSceneStays) {
  writeScene("Bad", R"({"objects": [{"name": 3}]})");
  scenes().load("Bad");
  step();
  EXPECT_EQ(scene().name(), "One");
  EXPECT_TRUE(engine().log().contains("scene 'Bad' not loaded: scenes/Bad.json: /objects/0/name: expected a text"));
}

TEST_F(SceneManagerTest, ASceneReadAheadIsBuiltOnlyByItsLoadAsAnyOther) {
  scenes().readAhead("Two");
  step();
  EXPECT_EQ(scene().name(), "One");
  // No line of scene Two may appear here: reading ahead must not create its objects.
  EXPECT_THAT(journal.take(), ElementsAre("one.start", "one.frame", "one.late"));
  scenes().load("Two");
  step();
  EXPECT_EQ(scene().name(), "Two");
  EXPECT_THAT(journal.take(),
              ElementsAre("one.frame", "one.late", "one.disable", "one.destroy", "two.load", "two.enable"));
}

TEST_F(SceneManagerTest, ABadSceneReadAheadIsReportedByItsLoadAlone) {
  // Holds two faults, a name that is no text and an include that does not exist. The later load
  // must report the name, just as it would without the read ahead.
  writeScene("Bad", R"({"objects": [{"name": 3}, {"include": "missing.json"}]})");
  scenes().readAhead("Bad");
  scenes().readAhead("Missing");
  step();
  EXPECT_FALSE(engine().log().contains("Bad"));
  EXPECT_FALSE(engine().log().contains("Missing"));
  scenes().load("Bad");
  step();
  scenes().load("Missing");
  step();
  EXPECT_EQ(scene().name(), "One");
  EXPECT_TRUE(engine().log().contains("scene 'Bad' not loaded: scenes/Bad.json: /objects/0/name: expected a text"));
  EXPECT_TRUE(engine().log().contains("scene 'Missing' not loaded: scenes/Missing.json: /: cannot open the file"));
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndWaitsForActivation) {
  auto load = scenes().loadAsync("Two");
  // Must come before the first step, or the new scene could take over as soon as it is ready.
  load->setActivationAllowed(false);
  std::vector<float> progress;
  for (int i = 0; i < 4; ++i) {
    step();
    progress.push_back(load->progress());
  }
  EXPECT_LT(progress[0], 0.9f);
  // Progress stops at 0.9 while activation is held back, and goes to 1 only with the switch to the
  // new scene.
  EXPECT_FLOAT_EQ(progress[1], 0.9f);
  EXPECT_FLOAT_EQ(progress[3], 0.9f);
  EXPECT_FALSE(load->done());
  EXPECT_EQ(scene().name(), "One");
  load->setActivationAllowed(true);
  step();
  EXPECT_TRUE(load->done());
  EXPECT_FALSE(load->failed());
  EXPECT_FLOAT_EQ(load->progress(), 1.f);
  EXPECT_EQ(scene().name(), "Two");
}

TEST_F(SceneManagerTest, AsyncLoadOfABadSceneFailsWithoutTouchingTheCurrentOne) {
  auto load = scenes().loadAsync("Missing");
  step(3);
  // A failed load counts as done as well, so a caller that waits for done has to ask failed before
  // relying on the new scene.
  EXPECT_TRUE(load->done());
  EXPECT_TRUE(load->failed());
  EXPECT_EQ(scene().name(), "One");
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurviveAndStayLive) {
  SceneObject& keeper = scene().createObject("Keeper");
  keeper.addComponent<Recorder>().label = "keeper";
  SceneObject& child = scene().find("A")->createChild("Child");
  scenes().keepAcrossLoads(child);  // moves its root, A, with it
  scenes().keepAcrossLoads(keeper);
  scenes().loadNow("Two");
  EXPECT_NE(scenes().find("Keeper"), nullptr);
  EXPECT_NE(scenes().find("A/Child"), nullptr);
  journal.take();
  step();
  // No frame ran before the load, so the kept objects start only now. They come before the new
  // scene's object in each of the three phases.
  EXPECT_THAT(journal.take(), ElementsAre("one.start", "keeper.start", "two.start", "one.frame", "keeper.frame",
                                          "two.frame", "one.late", "keeper.late", "two.late"));
}

// Keeps its own object across scene loads as soon as it loads, as the game's long-lived managers do.
class SelfKeeper : public Behaviour {
 public:
  void onLoad() override { engine().scenes().keepAcrossLoads(object()); }
  static void registerType(TypeRegistry& types) { types.add<SelfKeeper>("SelfKeeper"); }
};

TEST_F(SceneManagerTest, AnObjectMovedAwayWhileLoadingDoesNotSkipTheNext) {
  // The fixture registers only Recorder, so this type has to be added before a scene that names it
  // is loaded.
  SelfKeeper::registerType(engine().types());
  loadScene("Keep", R"({"objects": [{"name": "Manager", "components": [{"type": "SelfKeeper"}]},
                                   {"name": "Next", "components": [{"type": "Recorder", "label": "next"}]}]})");
  EXPECT_THAT(journal.take(), ElementsAre("one.disable", "one.destroy", "next.load", "next.enable"));
  EXPECT_EQ(&scenes().find("Manager")->scene(), &scenes().persistent());
}

TEST_F(SceneManagerTest, InstantiatedTemplateIsLiveAtOnce) {
  writeTemplate("Marker", R"({"object": {"name": "Marker", "tag": "checkPoint",
                              "components": [{"type": "Recorder", "label": "marker"}]}})");
  SceneObject& parent = scene().createObject("Parent");
  parent.transform().setPosition({5, 0, 0});
  SceneObject& marker = scenes().instantiate("Marker", &parent);
  EXPECT_EQ(marker.parent(), &parent);
  EXPECT_EQ(scenes().findWithTag("checkPoint"), &marker);
  // No step ran: load and enable happen inside instantiate. The start line is missing because it
  // belongs to a frame.
  EXPECT_THAT(journal.take(), ElementsAre("marker.load", "marker.enable"));
  EXPECT_THROW(scenes().instantiate("Nothing"), LoadError);
}

TEST_F(SceneManagerTest, FindWithTagSkipsInactiveObjects) {
  SceneObject& a = scene().createObject("x");
  a.setTag("End");
  SceneObject& b = scene().createObject("y");
  b.setTag("End");
  // The inactive object was created first, so a search that ignored the active state would return
  // it instead of the second.
  a.setActive(false);
  EXPECT_EQ(scenes().findWithTag("End"), &b);
  EXPECT_EQ(scenes().findAllWithTag("End").size(), 1u);
}

}  // namespace
}  // namespace curbside::test
