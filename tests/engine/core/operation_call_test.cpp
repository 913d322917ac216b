/*
 * Loads small JSON scenes whose components carry operation bindings, then checks what each binding
 * calls, with what argument, and which bindings make the load fail. A test hands loadWith a field
 * name and a JSON array; loadWith builds a scene with a target object and a holder, and the test
 * takes the parsed bindings from the holder and invokes them with the engine's type registry.
 * Panel turns its calls into text, so order and converted arguments can be compared as one list.
 * The refused bindings share one parameterised test fed from a table.
 */
#include "engine/core/operation_call.h"

#include <gmock/gmock.h>

#include "engine/core/type_builder.h"
#include "support/engine_fixture.h"
#include "support/recorder.h"

namespace curbside::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A target with one operation of each argument kind; every call is noted.
class Panel : public Behaviour {
 public:
  // The notes keep the order of the calls. std::to_string prints a float with six decimals, so
  // setRatio(2) is noted as "ratio 2.000000".
  std::vector<std::string> calls;

  void show() { calls.push_back("show"); }
  void setLevel(int level) { calls.push_back("level " + std::to_string(level)); }
  void setRatio(float ratio) { calls.push_back("ratio " + std::to_string(ratio)); }
  void setLabel(std::string label) { calls.push_back("label " + label); }

  // The strings given here are the names the JSON uses under "operation". Panel has no "ping", and
  // both the lookup test and a refusal row depend on that.
  static void registerType(TypeRegistry& types) {
    types.add<Panel>("Panel")
        .operation("show", &Panel::show)
        .operation("setLevel", &Panel::setLevel)
        .operation("setRatio", &Panel::setRatio)
        .operation("setLabel", &Panel::setLabel);
  }
};

// Holds bindings the way a button or a slider does.
class Bindings : public Behaviour {
 public:
  std::vector<OperationCall> calls;
  // Unlike the entries of calls, these hold no argument of their own: the float is supplied at
  // each invoke.
  std::vector<ValueCall> values;

  static void registerType(TypeRegistry& types) {
    types.add<Bindings>("Bindings").field("calls", &Bindings::calls).field("values", &Bindings::values);
  }
};

class OperationCallTest : public EngineFixture {
 protected:
  // The scene JSON names its component types as strings, so all three must be registered before
  // loadScene meets them.
  void registerTypes(TypeRegistry& types) override {
    Recorder::registerType(types);
    Panel::registerType(types);
    Bindings::registerType(types);
  }

  // A scene with a target object "gpm" (a Recorder, then a Panel with id "panel") and a holder of `field`.
  void loadWith(const std::string& field, const std::string& bindings) {
    // Both strings are pasted in unescaped, so bindings must be a complete JSON array. The holder
    // is the second object and Bindings its first component, which is where the path
    // /objects/1/components/0 in the refusal test comes from.
    loadScene("Bound", R"({"objects": [
      {"id": "gpm", "name": "Manager", "components": [{"type": "Recorder"}, {"type": "Panel", "id": "panel"}]},
      {"name": "Holder", "components": [{"type": "Bindings", ")" +
                           field + R"(": )" + bindings + R"(}]}
    ]})");
  }
  // Dereferences without a check, so call it only after a load that succeeded.
  Bindings& holder() { return *scene().find("Holder")->getComponent<Bindings>(); }
  Panel& panel() { return *scene().find("Manager")->getComponent<Panel>(); }
};

TEST_F(OperationCallTest, BoundCallsRunWithTheirArgumentsInOrder) {
  loadWith("calls", R"([
    {"target": {"ref": "panel"}, "operation": "show"},
    {"target": {"ref": "gpm"}, "operation": "setLevel", "argument": 4},
    {"target": {"ref": "gpm"}, "operation": "setRatio", "argument": 2},
    {"target": {"ref": "gpm"}, "operation": "setLabel", "argument": "go"}])");
  for (const OperationCall& call : holder().calls) call.invoke(engine().types());
  EXPECT_THAT(panel().calls, ElementsAre("show", "level 4", "ratio 2.000000", "label go"));
}

TEST_F(OperationCallTest, AnObjectIdPicksItsFirstComponentWithTheOperation) {
  // Both bindings name the object rather than a component. The Recorder comes first and takes
  // "ping"; "show" has to pass over it and reach the Panel.
  loadWith("calls", R"([{"target": {"ref": "gpm"}, "operation": "ping"},
                        {"target": {"ref": "gpm"}, "operation": "show"}])");
  SceneObject& manager = *scene().find("Manager");
  EXPECT_EQ(holder().calls[0].target.get(), manager.getComponent<Recorder>());
  EXPECT_EQ(holder().calls[1].target.get(), manager.getComponent<Panel>());
}

TEST_F(OperationCallTest, ValueBindingPassesTheCallersFloat) {
  loadWith("values", R"([{"target": {"ref": "gpm"}, "operation": "setRatio"}])");
  holder().values[0].invoke(engine().types(), 0.5f);
  EXPECT_THAT(panel().calls, ElementsAre("ratio 0.500000"));
}

TEST_F(OperationCallTest, ADestroyedTargetThrowsNamingTheOperation) {
  loadWith("calls", R"([{"target": {"ref": "panel"}, "operation": "show"}])");
  // The binding was resolved during the load, so destroying the object now leaves it with an empty
  // target, and invoke has to report that by throwing.
  scene().find("Manager")->destroyNow();
  try {
    holder().calls[0].invoke(engine().types());
    FAIL() << "an empty target must throw";
  } catch (const std::logic_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("'show'"));
  }
}

// One binding the load must refuse: the field it is put in, its JSON, and a part of the error text
// expected.
struct RefusalCase {
  const char* label;
  const char* field;
  const char* bindings;
  const char* message;
};

class OperationCallRefusalTest : public OperationCallTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(OperationCallRefusalTest, LoadFailsNamingFileAndPath) {
  const RefusalCase& refusal = GetParam();
  try {
    loadWith(refusal.field, refusal.bindings);
    FAIL() << "the load must fail";
  } catch (const LoadError& error) {
    EXPECT_THAT(error.what(), HasSubstr("scenes/Bound.json"));
    // Each row holds a single binding, so the index is 0: for the field "calls" the path is
    // /objects/1/components/0/calls/0.
    EXPECT_THAT(error.what(), HasSubstr(std::string("/objects/1/components/0/") + refusal.field + "/0"));
    EXPECT_THAT(error.what(), HasSubstr(refusal.message));
  }
  EXPECT_EQ(scene().find("Holder"), nullptr) << "nothing of a refused load is kept";
}

// Conversion goes one way only: the whole number 2 is accepted for a float in the test of bound
// calls, while 1.5 for an int is refused here.
const RefusalCase kRefusals[] = {
    {"UnknownOperationOnObject", "calls", R"([{"target": {"ref": "gpm"}, "operation": "nope"}])",
     "has no operation 'nope'"},
    {"UnknownOperationOnComponent", "calls", R"([{"target": {"ref": "panel"}, "operation": "ping"}])",
     "type Panel has no operation 'ping'"},
    {"TextForAnInt", "calls", R"([{"target": {"ref": "gpm"}, "operation": "setLevel", "argument": "x"}])",
     "Panel.setLevel takes an int, not a text"},
    {"MissingArgument", "calls", R"([{"target": {"ref": "gpm"}, "operation": "setLevel"}])",
     "takes an int, not no argument"},
    {"ArgumentForNone", "calls", R"([{"target": {"ref": "gpm"}, "operation": "show", "argument": true}])",
     "takes no argument, not a bool"},
    {"FractionForAnInt", "calls", R"([{"target": {"ref": "gpm"}, "operation": "setLevel", "argument": 1.5}])",
     "takes an int, not a float"},
    {"NoTarget", "calls", R"([{"target": null, "operation": "show"}])", "needs a \"target\""},
    {"UnknownId", "calls", R"([{"target": {"ref": "ghost"}, "operation": "show"}])", "no object or component with id"},
    {"UnknownKey", "calls", R"([{"target": {"ref": "gpm"}, "operation": "show", "delay": 1}])", "no key 'delay'"},
    {"ValueBindingToIntOperation", "values", R"([{"target": {"ref": "gpm"}, "operation": "setLevel"}])",
     "a value binding passes a float"},
    {"ValueBindingWithArgument", "values", R"([{"target": {"ref": "gpm"}, "operation": "setRatio", "argument": 1}])",
     "no key 'argument'"},
};

// The label becomes part of the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Bindings, OperationCallRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace curbside::test
