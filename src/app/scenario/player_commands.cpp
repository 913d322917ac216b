/*
 * Parses the press, call and key commands into steps. What the words alone can settle (the
 * operation, its argument's kind, the key name) is refused while parsing, whereas objects and
 * behaviours are looked up when the step runs, because earlier lines may have changed the scene.
 * The steps therefore capture paths, names and type pointers rather than objects. Trouble at run
 * time goes to StepContext::fail, which stops the script.
 */
#include "app/scenario/player_commands.h"

#include <exception>

#include "app/scenario/key_names.h"
#include "app/scenario/live_behaviours.h"
#include "app/scenario/scenario_arguments.h"
#include "app/scenario/scenario_error.h"
#include "app/scenario/scenario_language.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"

namespace curbside::app {

namespace {

// Why a player could not press the object at `path` now, or empty when they could.
std::string pressRefusal(SceneObject* object, const std::string& path) {
  // The null tests come first because the later lines dereference both pointers. An empty result
  // thus also promises the caller that the object and its Button exist.
  if (!object) return "no object '" + path + "'";
  const Button* button = object->getComponent<Button>();
  if (!button) return "'" + path + "' has no Button";
  if (!object->activeInHierarchy()) return "cannot press '" + path + "': it is not active";
  if (!button->enabled()) return "cannot press '" + path + "': its Button is disabled";
  if (!button->interactable) return "cannot press '" + path + "': its Button is not interactable";
  return {};
}

std::unique_ptr<ScenarioStep> parsePress(ScenarioArguments& arguments) {
  // The path is taken in the capture, so while the line is parsed: a `press` without one is
  // refused before the script runs.
  return instantStep([path = arguments.word("an object path")](StepContext& context) {
    SceneObject* object = context.engine().scenes().find(path);
    if (const std::string refusal = pressRefusal(object, path); !refusal.empty()) return context.fail(refusal);
    // The runner would catch this exception too, but here the message can say which object was
    // being pressed.
    try {
      object->getComponent<Button>()->click();
    } catch (const std::exception& error) {
      context.fail("pressing '" + path + "': " + error.what());
    }
  });
}

// An absent argument has the kind None, which the message spells out as "none".
const char* givenKind(const Argument& argument) {
  return kindOf(argument) == ArgumentKind::None ? "none" : nameOf(kindOf(argument));
}

// The argument as the operation takes it; a whole number serves a float, as in scene data.
Argument fitArgument(const TypeInfo& type, const OperationInfo& operation, Argument argument) {
  // This has to precede the kind comparison: 3 becomes 3.0f for an operation that takes a float,
  // but 3.5 for one that takes an int is refused below.
  if (operation.argument == ArgumentKind::Float && kindOf(argument) == ArgumentKind::Int) {
    return static_cast<float>(std::get<int>(argument));
  }
  // A wrong number of arguments ends here as well: a missing one has kind None and so differs from
  // the kind an operation wants, and an operation without an argument refuses whatever is given.
  if (operation.argument != kindOf(argument)) {
    throw ScenarioError(type.name + "." + operation.name + " takes " + nameOf(operation.argument) + ", got " +
                        givenKind(argument));
  }
  return argument;
}

std::unique_ptr<ScenarioStep> parseCall(ScenarioArguments& arguments) {
  const TypeMember target = arguments.typeMember("Type.operation");
  const OperationInfo* operation = target.type->operation(target.member);
  if (!operation) throw ScenarioError("type '" + target.type->name + "' has no operation '" + target.member + "'");
  const Argument argument =
      fitArgument(*target.type, *operation, arguments.empty() ? Argument{} : arguments.argument());
  return instantStep([type = target.type, name = operation->name, argument](StepContext& context) {
    Behaviour* behaviour = firstLiveBehaviour(context.engine(), *type);
    if (!behaviour) return context.fail("no live " + type->name + " to call " + name + " on");
    try {
      context.engine().types().call(*behaviour, name, argument);
    } catch (const std::exception& error) {
      context.fail(type->name + "." + name + ": " + error.what());
    }
  });
}

// The key goes down before the first frame and up after the last. TimedStep does not finish before
// a frame has passed, so `key W for 0` still holds W for one frame.
class KeyHold : public TimedStep {
 public:
  KeyHold(Key key, double seconds) : TimedStep(seconds), key_(key) {}

 protected:
  void start(StepContext& context) override { context.engine().input().press(key_); }
  void finish(StepContext& context) override { context.engine().input().release(key_); }

 private:
  Key key_;
};

std::unique_ptr<ScenarioStep> parseKey(ScenarioArguments& arguments) {
  const std::string name = arguments.word("a key name");
  const auto key = keyNamed(name);
  if (!key) throw ScenarioError("unknown key '" + name + "'; keys: " + keyNameList());
  arguments.expect("for");
  return std::make_unique<KeyHold>(*key, arguments.seconds());
}

}  // namespace

void addPlayerCommands(ScenarioLanguage& language) {
  language.addCommand("press", parsePress);
  language.addCommand("call", parseCall);
  language.addCommand("key", parseKey);
}

}  // namespace curbside::app
