/*
 * Calls changeHealth for one contact count at a time and checks which heart object goes inactive.
 * The count comes from GameConstants, so it is set before the call.
 */
#include "game/world/objectives/user_health.h"

#include <gtest/gtest.h>

#include <string>

#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

struct HitCase {
  int hitCount;
  int hiddenHeart;  // 1 to 5, or 0 when every heart stays
};

class HeartDisplay : public WorldFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HeartDisplay, HidesTheHeartTheContactCountCostsAndNothingOutsideOneToFive) {
  loadScene("Hearts", R"({"objects": [
    {"name": "health1", "id": "h1"}, {"name": "health2", "id": "h2"}, {"name": "health3", "id": "h3"},
    {"name": "health4", "id": "h4"}, {"name": "health5", "id": "h5"},
    {"name": "display", "components": [{"type": "UserHealth", "health1": {"ref": "h1"}, "health2": {"ref": "h2"},
      "health3": {"ref": "h3"}, "health4": {"ref": "h4"}, "health5": {"ref": "h5"}}]}]})");
  GameConstants::get().hitCount = GetParam().hitCount;
  call(component<UserHealth>("display"), "changeHealth");
  // Checks all five hearts; with hiddenHeart 0 no index matches, so each must stay active.
  for (int heart = 1; heart <= 5; ++heart) {
    EXPECT_EQ(object("health" + std::to_string(heart)).activeSelf(), heart != GetParam().hiddenHeart)
        << "health" << heart;
  }
}

// Counts 1 to 5 hide heart 6 - count, and one call hides one heart: count 3 in a fresh scene hides
// health3 but leaves health5 and health4 on.
INSTANTIATE_TEST_SUITE_P(Counts, HeartDisplay,
                         ::testing::Values(HitCase{1, 5}, HitCase{2, 4}, HitCase{3, 3}, HitCase{4, 2}, HitCase{5, 1},
                                           HitCase{0, 0}, HitCase{6, 0}, HitCase{-1, 0}));

}  // namespace
}  // namespace curbside::game
