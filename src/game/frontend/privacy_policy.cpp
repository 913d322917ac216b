/*
 * Turns the player's answer on the consent panel into the start of the ad service, with the stored
 * answer deciding whether the question is put at all. A stored acceptance replays acceptPolicy at
 * start; otherwise onStart changes nothing and waits for acceptPolicy or declinePolicy.
 * GameConstants::policyPanelOn is shared with code outside this class.
 */
#include "game/frontend/privacy_policy.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "game/services/kelvo_ad_handler.h"
#include "game/state/game_constants.h"

namespace curbside::game {

namespace {
constexpr int kAccepted = 1;
}  // namespace

// A missing entry reads as 0, which differs from kAccepted, so a first launch returns here and
// leaves the panel as the scene set it.
void PrivacyPolicy::onStart() {
  if (engine().preferences().getInt(GameConstants::privacy, 0) != kAccepted) return;
  GameConstants::get().policyPanelOn = true;
  acceptPolicy();
  privacyPanel->setActive(false);
}

void PrivacyPolicy::acceptPolicy() {
  privacyPanel->setActive(false);
  GameConstants::get().policyPanelOn = true;
  KelvoAdHandler::initializeSDK(true);
  engine().scenes().instantiate(analyticsTemplate);
  PreferencesStore& preferences = engine().preferences();
  // On a replayed acceptance this writes the same 1 again, so the stored answer does not change.
  preferences.setInt(GameConstants::privacy, kAccepted);
  preferences.save();
}

void PrivacyPolicy::declinePolicy() {
  privacyPanel->setActive(false);
  KelvoAdHandler::initializeSDK(false);
  callLater("banner", kBannerDelaySeconds);
}

// The flag is the inverse of the panel's visibility: showing the panel sets policyPanelOn to
// false, hiding it sets it to true.
void PrivacyPolicy::togglePrivacyPanel(bool val) {
  privacyPanel->setActive(val);
  GameConstants::get().policyPanelOn = !val;
}

void PrivacyPolicy::visitWebsite() { engine().app().openAddress(privacyLink); }

void PrivacyPolicy::banner() { KelvoAdHandler::showBanner(); }

void PrivacyPolicy::registerType(TypeRegistry& types) {
  types.add<PrivacyPolicy>("PrivacyPolicy")
      .field("privacyPanel", &PrivacyPolicy::privacyPanel)
      .field("privacyLink", &PrivacyPolicy::privacyLink)
      .field("analyticsTemplate", &PrivacyPolicy::analyticsTemplate)
      .operation("acceptPolicy", &PrivacyPolicy::acceptPolicy)
      .operation("declinePolicy", &PrivacyPolicy::declinePolicy)
      .operation("togglePrivacyPanel", &PrivacyPolicy::togglePrivacyPanel)
      .operation("visitWebsite", &PrivacyPolicy::visitWebsite)
      .operation("banner", &PrivacyPolicy::banner);
}

}  // namespace curbside::game
