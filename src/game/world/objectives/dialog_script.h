#pragma once

#include <array>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class Text;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

class GamePlayManager;

// The dialog panel over the driving display. At its first activation it hides the gameplay manager's mainCanvas
// and, in levels 1 to 10, replaces dialogText with that level's message; in any other level the text set before
// it started stays. Its close button calls hideDialog.
class DialogScript : public Behaviour {
 public:
  Ref<Text> dialogText;
  Ref<GamePlayManager> gpm;

  // The message of level n is element n - 1.
  static constexpr std::array<std::string_view, 10> kLevelTexts = {
      "Escape Your Cell and Kill All the Guards Blocking Your Way",
      "Go Up the Stairs to Find a Way Out, Kill Any Guard in Your Way!",
      "Kill the Guard in the Guard Room and get the Keys to Prison",
      "The Main Key is Missing, Goto the Control Room and Find a Way to Escape",
      "The Garbage Tunnel is Open Now, Escape Through It!",
      "Find a Way to Escape from the Top of Tower, Kill Any Guard that Gets in Your Way!",
      "Escape the Prison From the Main Gate, Kill all the Guards that get in Your Way",
      "Kill All the Guards that Get in Your Way!",
      "Escape From the Main Gate, Knock Out Any Terrorist in Your Way!",
      "Your Hero has Gone Berserk! Kill 5 Public Civilians!",
  };

  void onStart() override;

  // Hides the dialog's own object and shows mainCanvas again.
  void hideDialog();

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
