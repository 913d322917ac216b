#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

namespace curbside::test {

// Counts the physics reports its object receives and keeps the last ones, so that tests can compare them with a
// table. `react` runs after each report, for tests whose callbacks change the scene.
class PhysicsJournal : public Behaviour {
 public:
  int enters = 0;
  int stays = 0;
  int exits = 0;
  int contacts = 0;
  int breaks = 0;
  std::vector<std::string> lines;  // "enter NAME", "exit NAME", "contact NAME" with the other collider's object
  Contact lastContact;
  std::string lastContactObject;  // name of the contact's otherObject
  float lastBreakForce = 0.f;
  std::function<void(const std::string& moment)> react;

  void onTriggerEnter(Collider& other) override {
    ++enters;
    note("enter " + other.object().name());
  }
  void onTriggerStay(Collider&) override {
    ++stays;
    if (react) react("stay");
  }
  void onTriggerExit(Collider& other) override {
    ++exits;
    note("exit " + other.object().name());
  }
  void onContactBegin(const Contact& contact) override {
    ++contacts;
    lastContact = contact;
    lastContactObject = contact.otherObject->name();
    note("contact " + contact.otherCollider->object().name());
  }
  void onJointBreak(float force) override {
    ++breaks;
    lastBreakForce = force;
    note("break");
  }

  static void registerType(TypeRegistry& types) { types.add<PhysicsJournal>("PhysicsJournal"); }

 private:
  void note(const std::string& line) {
    lines.push_back(line);
    if (react) react(line.substr(0, line.find(' ')));
  }
};

}  // namespace curbside::test
