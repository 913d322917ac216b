// An include below an inactive object waits until the object is first activated or a path below it is looked up:
// what a scene does with it must be what it would have done had the include been built with the scene.
#include <gmock/gmock.h>

#include "engine/core/scene_loader.h"
#include "engine/core/type_builder.h"
#include "support/engine_fixture.h"
#include "support/log_lines.h"
#include "support/recorder.h"

namespace curbside::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Holds one reference to an object and one to a component, so that the Watcher of the slot scene
// can point into the included part from outside it. Both kinds have to be filled in when the part
// is built late.
class Pointer : public Behaviour {
 public:
  Ref<SceneObject> object;
  Ref<Recorder> recorder;

  // The field names given here are the JSON keys the scenes use, and the error paths checked
  // further down end in them, as in "/components/0/recorder".
  static void registerType(TypeRegistry& types) {
    types.add<Pointer>("Pointer").field("object", &Pointer::object).field("recorder", &Pointer::recorder);
  }
};

// A slot holding an object of its own, an include, and another object after it; the included part refers out of
// itself, and an object elsewhere refers into it.
constexpr const char* kSlotScene = R"({"objects": [
  {"id": "outside", "name": "Outside"},
  {"name": "Slot", "active": %s, "children": [
    {"name": "First", "components": [{"type": "Recorder", "label": "first"}]},
    {"include": "parts/middle.json"},
    {"name": "Last", "components": [{"type": "Recorder", "label": "last"}]}
  ]},
  {"name": "Watcher", "components": [{"type": "Pointer", "object": {"ref": "middle"}, "recorder": {"ref": "inner"}}]}
]})";

// Ids cross the file border both ways: "inner" targets "outside", which is defined in the scene,
// while the scene's Watcher refers to "middle" and "inner", which are defined here. "middle" names
// an object and "inner" a component.
constexpr const char* kMiddle = R"({"objects": [
  {"id": "middle", "name": "Middle", "children": [
    {"name": "Inner", "components": [{"type": "Recorder", "id": "inner", "label": "inner", "target": {"ref": "outside"}}]}
  ]}
]})";

class DeferredIncludeTest : public EngineFixture {
 protected:
  void registerTypes(TypeRegistry& types) override {
    Recorder::registerType(types);
    Pointer::registerType(types);
  }
  // Fills the one "%s" of the scene text with true or false. The two variants load under different
  // names, and the expected errors below contain "scenes/Waiting.json", so they hold for the
  // inactive variant.
  void loadSlot(bool active) {
    std::string scene = kSlotScene;
    scene.replace(scene.find("%s"), 2, active ? "true" : "false");
    loadScene(active ? "Eager" : "Waiting", scene);
  }
  // Gives the names in child order. The path must lead to an existing object, since the result of
  // the lookup is used without a check.
  std::vector<std::string> childNames(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& child : scene().find(path)->children()) names.push_back(child->name());
    return names;
  }
  // Watcher stands at the root beside the slot, so fetching it does not build the waiting part and
  // a test can look at its references before and after.
  Pointer& watcher() { return *scene().find("Watcher")->getComponent<Pointer>(); }
  JournalScope journal;
};

TEST_F(DeferredIncludeTest, IsBuiltAtFirstActivationInDocumentOrderAsIfBuiltWithTheScene) {
  folder().write("assets/scenes/parts/middle.json", kMiddle);
  loadSlot(true);
  step();
  // The run with an active slot is kept as the yardstick for the deferred run. It is asserted
  // rather than expected, because comparing against a wrong yardstick would prove nothing.
  const std::vector<std::string> eager = journal.take();
  // Load and enable come in pairs, object by object in document order. Start, frame and late then
  // each go through the three recorders in that same order.
  ASSERT_THAT(eager, ElementsAre("first.load", "first.enable", "inner.load", "inner.enable", "last.load", "last.enable",
                                 "first.start", "inner.start", "last.start", "first.frame", "inner.frame", "last.frame",
                                 "first.late", "inner.late", "last.late"));

  loadSlot(false);
  journal.take();  // the eager scene's end
  step();
  EXPECT_THAT(journal.take(), ElementsAre()) << "nothing of an inactive slot runs";
  scene().find("Watcher");  // a lookup elsewhere builds nothing
  // Activation is what builds the include here. The step after it must journal exactly the eager
  // list, with "inner" between "first" and "last" and not appended behind them.
  scene().find("Slot")->setActive(true);
  step();
  EXPECT_EQ(journal.take(), eager);
  EXPECT_THAT(childNames("Slot"), ElementsAre("First", "Middle", "Last"));
  // The next three checks follow the references across the file border: out of the part to
  // Outside, and from Watcher to an object and a component inside it.
  EXPECT_EQ(scene().find("Slot/Middle/Inner")->getComponent<Recorder>()->target.get(), scene().find("Outside"));
  EXPECT_EQ(watcher().object.get(), scene().find("Slot/Middle"));
  EXPECT_EQ(watcher().recorder.get(), scene().find("Slot/Middle/Inner")->getComponent<Recorder>());
}

TEST_F(DeferredIncludeTest, IsNotReadUntilNeeded) {
  loadSlot(false);  // the included file does not even exist yet
  // The part's file is missing at this point, so an attempt to read it during loading would have
  // left an error in the log.
  EXPECT_EQ(linesAtLeast(engine().log(), Log::Level::Warning), std::vector<std::string>{});
  folder().write("assets/scenes/parts/middle.json", kMiddle);
  scene().find("Slot")->setActive(true);
  EXPECT_NE(scene().find("Slot/Middle/Inner"), nullptr);
}

TEST_F(DeferredIncludeTest, APathLookupBuildsItWithoutStartingIt) {
  folder().write("assets/scenes/parts/middle.json", kMiddle);
  loadSlot(false);
  EXPECT_EQ(watcher().object.get(), nullptr) << "filled in when the part is built";

  // The lookup goes through the inactive slot to something below it, which forces the part to be
  // built although nothing has been activated.
  SceneObject* inner = scene().find("Slot/Middle/Inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_FALSE(inner->activeInHierarchy());
  EXPECT_EQ(watcher().object.get(), scene().find("Slot/Middle"));
  EXPECT_EQ(inner->getComponent<Recorder>()->target.get(), scene().find("Outside"));
  // Being built is not being loaded: while the slot stays inactive, a whole frame brings neither a
  // load nor an enable line.
  step();
  EXPECT_THAT(journal.take(), ElementsAre());

  // Activation after the lookup must run the same sequence as in the eager case, starting with the
  // load lines, and must not build the include a second time.
  scene().find("Slot")->setActive(true);
  step();
  EXPECT_THAT(journal.take(), ElementsAre("first.load", "first.enable", "inner.load", "inner.enable", "last.load",
                                          "last.enable", "first.start", "inner.start", "last.start", "first.frame",
                                          "inner.frame", "last.frame", "first.late", "inner.late", "last.late"));
  EXPECT_THAT(childNames("Slot"), ElementsAre("First", "Middle", "Last")) << "built once";
}

TEST_F(DeferredIncludeTest, AnIncludeBelowAnActiveObjectIsBuiltWithTheScene) {
  folder().write("assets/scenes/parts/middle.json", kMiddle);
  loadSlot(true);
  // The children are listed before any path below the slot is looked up. The lookup of
  // "Slot/Middle" on the next line could build the part by itself and would hide a missing one.
  EXPECT_THAT(childNames("Slot"), ElementsAre("First", "Middle", "Last"));
  EXPECT_EQ(watcher().object.get(), scene().find("Slot/Middle"));
}

TEST_F(DeferredIncludeTest, AReferenceToATargetDestroyedMeanwhileReadsEmpty) {
  folder().write("assets/scenes/parts/middle.json", kMiddle);
  loadSlot(false);
  // Outside exists when the scene is loaded and is gone by the time the part that refers to it is
  // built. Its id was valid once, so the reference reads null without a warning, unlike the never
  // defined "ghost" in the UnknownReference case.
  scene().find("Outside")->destroy();
  step();
  scene().find("Slot")->setActive(true);
  step();
  EXPECT_EQ(scene().find("Slot/Middle/Inner")->getComponent<Recorder>()->target.get(), nullptr);
  EXPECT_EQ(linesAtLeast(engine().log(), Log::Level::Warning), std::vector<std::string>{});
}

struct BrokenPart {
  const char* name;
  const char* middle;   // the included file, or null for none
  const char* message;  // what the one console line says after naming the slot
};

class BrokenDeferredInclude : public DeferredIncludeTest, public ::testing::WithParamInterface<BrokenPart> {};

// A bad part is found when it is built: one console error naming the object, and the game goes on without the part.
// The references from elsewhere that waited for it say so, each naming its own field.
TEST_P(BrokenDeferredInclude, IsOneErrorNamingTheObjectAndTheRestRuns) {
  const BrokenPart& c = GetParam();
  // With a null text no file is written, which makes the include itself the thing that cannot be
  // opened.
  if (c.middle) folder().write("assets/scenes/parts/middle.json", c.middle);
  loadSlot(false);
  scene().find("Slot")->setActive(true);
  step();
  const auto errors = linesAtLeast(engine().log(), Log::Level::Warning);
  // One line comes from the slot and two from Watcher, whose "object" and "recorder" fields both
  // waited for ids of the part. The indexed checks below rely on this count and on the slot's line
  // coming first.
  ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
  EXPECT_THAT(errors[0], HasSubstr("'Slot' goes without what it includes: "));
  EXPECT_THAT(errors[0], HasSubstr(c.message));
  EXPECT_THAT(errors[1], HasSubstr("scenes/Waiting.json: /objects/2/components/0/object: no object or component with "
                                   "id 'middle'"));
  EXPECT_THAT(errors[2], HasSubstr("/objects/2/components/0/recorder: no object or component with id 'inner'"));
  // The failed include leaves no placeholder among the children, and the journal below is the
  // eager list without its "inner" lines.
  EXPECT_THAT(childNames("Slot"), ElementsAre("First", "Last"));
  EXPECT_THAT(journal.take(), ElementsAre("first.load", "first.enable", "last.load", "last.enable", "first.start",
                                          "last.start", "first.frame", "last.frame", "first.late", "last.late"));
  EXPECT_EQ(watcher().object.get(), nullptr);
}

// Paths count from zero: /objects/1/children/1 is the second child of Slot, the second root
// object. A fault inside the part is located in the part's own file, while a missing file or a
// clashing id is located at the include in the scene. The two middle cases do define "middle", yet
// Watcher's reference to it still fails, because a part with one fault is dropped whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDeferredInclude,
    ::testing::Values(
        BrokenPart{"MissingFile", nullptr,
                   "scenes/Waiting.json: /objects/1/children/1/include: scenes/parts/middle.json: /: cannot open the "
                   "file"},
        BrokenPart{"UnknownType", R"({"objects": [{"id": "middle", "name": "M", "components": [{"type": "Nope"}]}]})",
                   "scenes/parts/middle.json: /objects/0/components/0/type: unknown component type 'Nope'"},
        BrokenPart{
            "UnknownReference",
            R"({"objects": [{"id": "middle", "name": "M", "components": [{"type": "Pointer", "object": {"ref": "ghost"}}]}]})",
            "scenes/parts/middle.json: /objects/0/components/0/object: no object or component with id 'ghost'"},
        BrokenPart{"IdOfTheSceneUsedAgain", R"({"objects": [{"id": "outside", "name": "M"}]})",
                   "scenes/Waiting.json: /objects/1/children/1/include: the id 'outside' is used twice"}),
    [](const auto& info) { return std::string(info.param.name); });

// A reference from elsewhere that no part ever satisfies is reported once the last part has been built.
TEST_F(DeferredIncludeTest, AReferenceNoPartHasIsReportedWhenTheLastPartIsBuilt) {
  folder().write("assets/scenes/parts/middle.json", kMiddle);
  // The scene has to define "outside" because kMiddle refers to it; without it the part would fail
  // too and add an error of its own.
  loadScene("Waiting", R"({"objects": [
    {"name": "Slot", "active": false, "children": [{"include": "parts/middle.json"}]},
    {"id": "outside", "name": "Outside", "components": [{"type": "Pointer", "object": {"ref": "ghost"}}]}
  ]})");
  // While a part is still waiting, "ghost" could yet turn up in it, so nothing is reported at
  // load.
  EXPECT_EQ(linesAtLeast(engine().log(), Log::Level::Warning), std::vector<std::string>{});
  // This builds the only waiting part, after which the id can no longer appear. The error is there
  // at once, without a step.
  scene().find("Slot")->setActive(true);
  const auto errors = linesAtLeast(engine().log(), Log::Level::Warning);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], HasSubstr("scenes/Waiting.json: /objects/1/components/0/object: no object or component with "
                                   "id 'ghost'"));
  EXPECT_NE(scene().find("Slot/Middle/Inner"), nullptr) << "the part itself is fine";
}

}  // namespace
}  // namespace curbside::test
