// The promotion data the game ships: the holder and tile templates and the records' addresses.

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/audio/register_audio_types.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui_types.h"
#include "game/promotion/cp_manager.h"
#include "game/promotion/load_cp.h"
#include "game/promotion/register_promotion_types.h"
#include "support/temp_folder.h"

namespace curbside::game {
namespace {

using ::testing::StartsWith;

// Runs the engine on the game's real assets folder instead of files written by the test, with a
// temporary folder for the data it saves.
class PromotionAssetsTest : public ::testing::Test {
 protected:
  PromotionAssetsTest() {
    EngineSettings settings;
    settings.assetsDir = CURBSIDE_ASSETS_DIR;
    settings.dataDir = data.path();
    settings.echoLog = false;
    engine = std::make_unique<Engine>(settings);
    registerAudioTypes(engine->types());
    registerUiTypes(engine->types());
    registerPromotionTypes(engine->types());
  }

  // Declared before the engine because members are destroyed in reverse order: the folder outlives
  // the engine that was given its path.
  test::TempFolder data;
  std::unique_ptr<Engine> engine;
};

TEST_F(PromotionAssetsTest, TheShippedAddressesReachNoMachineSoTheTilesStayHidden) {
  engine->scenes().instantiate("PromotionHolder");
  // No frame has run yet, so the manager must be reachable as soon as its template is
  // instantiated.
  ASSERT_NE(cpManager::instance(), nullptr);
  const auto& records = cpManager::instance()->_links;
  ASSERT_EQ(records.size(), 3u);
  for (const Links& record : records) {
    for (const std::string& address : {record.statusUrl, record.ImageUrl, record.TextUrl}) {
      // A name under .invalid never resolves, on any network.
      EXPECT_THAT(address, StartsWith("https://promotion.invalid/"));
    }
  }
  std::vector<SceneObject*> tiles;
  for (int index = 0; index < 3; ++index) {
    SceneObject& tile = engine->scenes().instantiate("PromotionTile");
    // The index is set before the first frame, so each tile starts with its own record, 0 to 2,
    // instead of the template's value.
    tile.getComponent<LoadCp>()->CpID = index;
    tiles.push_back(&tile);
  }
  // Name lookups fail in real time, not in game time, so the loop is bounded by the wall clock and
  // sleeps briefly between frames.
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < end) {
    engine->frame(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (SceneObject* tile : tiles) {
    EXPECT_FALSE(tile->getComponent<Image>()->enabled());
    EXPECT_FALSE(tile->getComponent<Button>()->interactable);
  }
  // An unreachable promotion host must stay quiet: a single warning or error from any part of the
  // engine fails the test.
  for (const Log::Line& line : engine->log().history()) EXPECT_EQ(line.level, Log::Level::Info) << line.text;
}

}  // namespace
}  // namespace curbside::game
