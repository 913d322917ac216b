/*
 * Checks the bit mask computed for a type from the moments it overrides. Small structs with empty
 * overrides stand for the different cases, and a table pairs each mask with the bits it should
 * have. The masks come from the types alone; no object is created.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/type_registry.h"

namespace curbside::test {
namespace {

// The engine finds the behaviours for each moment, and the physics reports their takers, by the mask the registry
// works out from the moments a type overrides, itself or through a base.
struct Still : Behaviour {};
struct Walker : Behaviour {
  void onFrame() override {}
};
// Exit alone is enough for the trigger bit. Watcher below gets the same bit from onTriggerStay, so
// the trigger calls share one bit and do not have one each.
struct GateKeeper : Behaviour {
  void onTriggerExit(Collider&) override {}
};
struct Bumper : Behaviour {
  void onContactBegin(const Contact&) override {}
};
struct Hinge : Behaviour {
  void onJointBreak(float) override {}
};
// Three overrides from different groups must be combined in one mask, with none hiding another.
struct Watcher : Behaviour {
  void onLateFrame() override {}
  void onTriggerStay(Collider&) override {}
  void onPhysicsStep() override {}
};
// Overrides nothing itself, so its mask has to come from the base: looking only at a type's own
// members would give 0.
struct WatcherOfWatcher : Watcher {};
// A component that is no behaviour has no such moments; asking for its mask must still compile and
// give 0.
struct NotABehaviour : Component {};

struct PhaseCase {
  const char* name;
  std::uint32_t phases;
  std::uint32_t expected;
};

class BehaviourPhases : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(BehaviourPhases, AreTheMomentsTheTypeOverrides) { EXPECT_EQ(GetParam().phases, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Types, BehaviourPhases,
                         ::testing::Values(PhaseCase{"Still", detail::phasesOf<Still>(), 0},
                                           PhaseCase{"Walker", detail::phasesOf<Walker>(), kPhaseFrame},
                                           PhaseCase{"GateKeeper", detail::phasesOf<GateKeeper>(),
                                                     kPhaseTriggerReports},
                                           PhaseCase{"Bumper", detail::phasesOf<Bumper>(), kPhaseContactReports},
                                           PhaseCase{"Hinge", detail::phasesOf<Hinge>(), kPhaseJointReports},
                                           PhaseCase{"Watcher", detail::phasesOf<Watcher>(),
                                                     kPhaseLateFrame | kPhaseTriggerReports | kPhasePhysicsStep},
                                           PhaseCase{"WatcherOfWatcher", detail::phasesOf<WatcherOfWatcher>(),
                                                     kPhaseLateFrame | kPhaseTriggerReports | kPhasePhysicsStep},
                                           PhaseCase{"NotABehaviour", detail::phasesOf<NotABehaviour>(), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace curbside::test
