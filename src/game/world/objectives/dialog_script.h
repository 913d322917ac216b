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
  static const std::array<std::string_view, 10> kLevelTexts;

  void onStart() override;

  // Hides the dialog's own object and shows mainCanvas again.
  void hideDialog();

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
