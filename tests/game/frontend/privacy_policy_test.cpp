/*
 * Follows the consent question through first launch, acceptance, refusal and restart. Each test
 * launches the main menu from scene data written in SetUp, answers through the controller, then
 * looks at the panel, the state flags, the stored preference, the ad calls and the analytics log.
 * A restart drops the flags but keeps what is on disk, which is how a stored acceptance is told
 * from a refusal. The flag policyPanelOn is true once the question is settled, not while the panel
 * is up.
 */
#include "game/frontend/privacy_policy.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/frontend/frontend_fixture.h"
#include "game/frontend/menu_test_scenes.h"
#include "game/services/mob_ads_network.h"
#include "sdk/analytics/analytics_log.h"

namespace curbside::game::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The consent panel in the main menu, whose back key tells whether the panel counts as settled.
class PrivacyPolicyTest : public FrontendFixture {
 protected:
  void SetUp() override {
    FrontendFixture::SetUp();
    writeTemplate("Analytics", kAnalyticsTemplate);
    // Written to disk rather than loaded, so that launch can load it by name again after a
    // restart.
    writeScene("MainMenu", mainMenuScene());
  }
  void launch() {
    engine().scenes().loadNow("MainMenu");
    frames(1);
  }
  void relaunch() {
    restartGame();
    launch();
  }
  // Looked up anew at each call, so it finds the current object after a relaunch or another load
  // of the menu.
  PrivacyPolicy& consent() { return component<PrivacyPolicy>("Consent"); }
  bool panelUp() { return active("Consent/Panel"); }
  // Hides the exit panel first, so a true result can come only from this key press and not from an
  // earlier one. When it returns true, the panel is left open.
  bool backKeyOpensExit() {
    object("ExitPanel").setActive(false);
    pressBack();
    return active("ExitPanel");
  }
  std::size_t analyticsObjects() {
    std::size_t found = 0;
    engine().scenes().forEachLoadedBehaviour([&found](Behaviour& behaviour) {
      if (dynamic_cast<sdk::SessionAnalyticsComponent*>(&behaviour)) ++found;
    });
    return found;
  }
  // The log holds one JSON object per line; a file that does not exist gives an empty list.
  std::vector<std::string> analyticsLines() {
    std::ifstream file(engine().settings().dataDir / sdk::AnalyticsLog::kFileName);
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    return names;
  }
  // Opens a second store on the same file instead of asking the running game's store, which shows
  // that the answer has reached the disk.
  bool savedPrivacy() {
    PreferencesStore stored(engine().settings().dataDir / "preferences.json", engine().log());
    return stored.getInt(GameConstants::privacy) == 1;
  }
  // The main menu scene brings the ad manager, so call this only after a launch.
  MobAdsNetwork& adManager() { return *MobAdsNetwork::instance; }
};

TEST_F(PrivacyPolicyTest, FirstLaunchAsksAndTheBackKeyIsDead) {
  launch();
  EXPECT_TRUE(panelUp());
  EXPECT_FALSE(state().policyPanelOn);
  EXPECT_FALSE(backKeyOpensExit());
  EXPECT_FALSE(state().firstTimeAdCheck) << "the ads wait for the answer";
}

// firstTimeAdCheck turns true after a refusal as well; consentSet, the stored value and the
// analytics object are what set acceptance apart.
TEST_F(PrivacyPolicyTest, AcceptingSettlesTheQuestionAndStartsTheServicesWithConsent) {
  launch();
  consent().acceptPolicy();
  EXPECT_FALSE(panelUp());
  EXPECT_TRUE(state().policyPanelOn);
  EXPECT_TRUE(savedPrivacy());
  EXPECT_TRUE(state().firstTimeAdCheck);
  EXPECT_TRUE(adManager().consentSet);
  EXPECT_THAT(ads->names(), Contains("start"));
  EXPECT_EQ(analyticsObjects(), 1u);
  EXPECT_THAT(analyticsLines(), ElementsAre("session_start"));
  EXPECT_TRUE(backKeyOpensExit());
}

TEST_F(PrivacyPolicyTest, LaterLaunchesAcceptAtOnceAndKeepOneAnalyticsObject) {
  launch();
  consent().acceptPolicy();
  relaunch();
  EXPECT_FALSE(panelUp());
  EXPECT_TRUE(state().policyPanelOn);
  EXPECT_TRUE(adManager().consentSet);
  EXPECT_THAT(ads->names(), Contains("start"));
  EXPECT_EQ(analyticsObjects(), 1u);

  launch();  // the menu again in the same run: another analytics object is made, and gives way
  // A second frame after the load, so the surplus analytics object is gone before the count.
  frames(1);
  EXPECT_EQ(analyticsObjects(), 1u);
  // The menu was loaded three times but in two runs: accepting wrote the first line, the relaunch
  // the second, and the last load added none.
  EXPECT_THAT(analyticsLines(), ElementsAre("session_start", "session_start")) << "one line per run";
}

TEST_F(PrivacyPolicyTest, DecliningAsksForABannerLaterAndStoresNothing) {
  launch();
  ads->calls.clear();
  const double tap = engine().clock().time();
  consent().declinePolicy();
  EXPECT_FALSE(panelUp());
  EXPECT_TRUE(state().firstTimeAdCheck);
  EXPECT_FALSE(adManager().consentSet);
  // Stops one frame short of 1.5 s, so the next frame pins the banner to its exact moment.
  runFor(1.5 - kFrame);
  EXPECT_THAT(ads->names(), Not(Contains("show banner")));
  frames(1);
  ASSERT_THAT(ads->names(), Contains("show banner"));
  // Reads the last call, so the banner must also be the latest thing asked of the SDK.
  EXPECT_DOUBLE_EQ(ads->calls.back().time - tap, 1.5);

  // Refusal hides the panel without settling the question: no key is written, the flag stays false
  // and the back key stays dead, so the next launch asks again.
  EXPECT_FALSE(preferences().hasKey(GameConstants::privacy));
  EXPECT_FALSE(state().policyPanelOn);
  EXPECT_FALSE(backKeyOpensExit());
  EXPECT_EQ(analyticsObjects(), 0u);

  relaunch();
  EXPECT_TRUE(panelUp());
  EXPECT_FALSE(state().firstTimeAdCheck);
}

// Only a stored 1 counts as acceptance; with another value present the panel still appears and no
// ad call is made.
TEST_F(PrivacyPolicyTest, AStoredTwoIsNotAnAcceptance) {
  preferences().setInt(GameConstants::privacy, 2);
  launch();
  EXPECT_TRUE(panelUp());
  EXPECT_FALSE(state().policyPanelOn);
  EXPECT_FALSE(state().firstTimeAdCheck);
  EXPECT_THAT(ads->names(), IsEmpty());
}

// The flag is the opposite of the argument: false hides the panel and sets policyPanelOn to true.
// Declining hides the panel too, but leaves the flag false.
TEST_F(PrivacyPolicyTest, TogglingThePanelSetsTheFlagToMatch) {
  launch();
  consent().togglePrivacyPanel(false);
  EXPECT_FALSE(panelUp());
  EXPECT_TRUE(state().policyPanelOn);
  consent().togglePrivacyPanel(true);
  EXPECT_TRUE(panelUp());
  EXPECT_FALSE(state().policyPanelOn);
}

// The expected address is the one the scene data gives the controller in privacyLink.
TEST_F(PrivacyPolicyTest, LinkButtonOpensThePolicyPage) {
  launch();
  consent().visitWebsite();
  EXPECT_THAT(engine().openedAddresses(), ElementsAre("https://example.com/privacy"));
}

}  // namespace
}  // namespace curbside::game::test
