#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/tracked.h"

namespace curbside {
class SceneObject;
class TypeRegistry;
}  // namespace curbside

namespace curbside::game {

// The consent panel of the main menu. Until the player accepts, `privacyPanel` is up at every start of the scene
// and GameConstants::policyPanelOn is false, which keeps the main menu's back key dead.
//
// Accepting hides the panel, sets policyPanelOn, starts the ad service with consent, creates the analytics
// object from the template `analyticsTemplate`, and stores and saves 1 under "privacy". Once stored, every later
// first activation runs the acceptance again at once without showing the panel (the ad service starts only once
// a run, and the analytics object keeps itself single). Declining hides the panel, starts the ad service without
// consent and asks for a banner 1.5 s later; it stores nothing, so the question comes back at the next launch.
class PrivacyPolicy : public Behaviour {
 public:
  Ref<SceneObject> privacyPanel;
  std::string privacyLink;
  std::string analyticsTemplate;  // a template of assets/templates/, by name

  static constexpr double kBannerDelaySeconds = 1.5;

  void onStart() override;

  void acceptPolicy();
  void declinePolicy();
  void togglePrivacyPanel(bool val);
  void visitWebsite();
  void banner();

  static void registerType(TypeRegistry& types);
};

}  // namespace curbside::game
