/*
 * Activates a dialog object in a small HUD scene and checks its text, then checks that hideDialog
 * reverses the activation. Showing the dialog hides mainCanvas in every level tried; the level
 * decides only whether the text is replaced. That level is read from the GameConstants singleton,
 * so each case sets it before the scene runs.
 */
#include "game/world/objectives/dialog_script.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/world/world_fixture.h"

namespace curbside::game {
namespace {

constexpr const char* kHandOverText = "Park Second Car on Point !!";

// The gameplay manager sits on an inactive object: the dialog only reads its references.
constexpr const char* kHud = R"({"objects": [
  {"name": "manager", "id": "gpm", "active": false, "components": [
    {"type": "GamePlayManager", "mainCanvas": {"ref": "canvas"}}]},
  {"name": "mainCanvas", "id": "canvas"},
  {"name": "dialog", "id": "dialog", "active": false, "components": [
    {"type": "Text", "text": "before"},
    {"type": "DialogScript", "dialogText": {"ref": "dialog"}, "gpm": {"ref": "gpm"}}]}]})";

struct LevelCase {
  int level;
  const char* text;  // after the dialog's first activation
};

class DialogLevels : public WorldFixture, public ::testing::WithParamInterface<LevelCase> {};

// As a hand-over bay does it: activate the dialog, then set its text in the same frame.
TEST_P(DialogLevels, OverwriteATextSetBeforeTheStartOnlyInLevelsOneToTen) {
  GameConstants::get().activeLevel = GetParam().level;
  loadScene("Hud", kHud);
  object("dialog").setActive(true);
  component<Text>("dialog").text = kHandOverText;
  // The dialog's start runs in this step, after the text was set: in level 1 it replaces
  // kHandOverText, in level 11 the text stays.
  step();
  EXPECT_EQ(component<Text>("dialog").text, GetParam().text);
  EXPECT_FALSE(object("mainCanvas").activeSelf());
}

// 0 and 1 straddle the lower limit, 10 and 11 the upper one.
INSTANTIATE_TEST_SUITE_P(
    Levels, DialogLevels,
    ::testing::Values(LevelCase{1, "Escape Your Cell and Kill All the Guards Blocking Your Way"},
                      LevelCase{4, "The Main Key is Missing, Goto the Control Room and Find a Way to Escape"},
                      LevelCase{10, "Your Hero has Gone Berserk! Kill 5 Public Civilians!"},
                      LevelCase{11, kHandOverText}, LevelCase{15, kHandOverText}, LevelCase{0, kHandOverText}));

class DialogClose : public WorldFixture {};

TEST_F(DialogClose, HidesTheDialogAndShowsTheDrivingDisplayAgain) {
  loadScene("Hud", kHud);
  object("dialog").setActive(true);
  step();
  // Needs the step above, which hides mainCanvas; otherwise the last check would pass without
  // hideDialog doing anything.
  call(component<DialogScript>("dialog"), "hideDialog");
  EXPECT_FALSE(object("dialog").activeSelf());
  EXPECT_TRUE(object("mainCanvas").activeSelf());
}

}  // namespace
}  // namespace curbside::game
