/*
 * Holds the process-wide game state record, fills its two store links from a JSON file and picks
 * the progress key of a mode. Field checks report problems as LoadError, which loadLinks catches
 * and logs, so its caller carries on with empty links.
 */
#include "game/state/game_constants.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/field_codec.h"
#include "engine/core/load_context.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace curbside::game {

namespace {

const std::string kStoreConfigFile = "config/store.json";
// The store's page of one app is this address followed by the app's package identifier.
constexpr std::string_view kStoreDetailsAddress = "market://details?id=";

// Reads text field `name` of the configuration object; throws LoadError naming the field otherwise.
std::string textField(const nlohmann::json& config, std::string_view name, LoadContext& context) {
  const auto step = context.at(name);
  const auto found = config.find(name);
  if (found == config.end()) context.fail("missing");
  if (!found->is_string() || found->get_ref<const std::string&>().empty()) context.fail("must be non-empty text");
  return found->get<std::string>();
}

bool isPackageIdentifier(const std::string& text) {
  // The unsigned char parameter keeps isalnum defined for bytes above 127, which a signed char
  // would pass as negative values. Empty text would pass this test, but textField has already
  // refused it.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
}

}  // namespace

GameConstants& GameConstants::get() {
  static GameConstants record;
  return record;
}

// Assigns over the existing record, so references obtained earlier from get() stay valid and see
// the defaults.
void GameConstants::resetForTests() { get() = GameConstants(); }

void GameConstants::loadLinks(Engine& engine) {
  rateUsLink.clear();
  moreAppsLink.clear();
  try {
    const auto& config = engine.scenes().loader().readJson(kStoreConfigFile);
    LoadContext context(kStoreConfigFile);
    if (!config.is_object()) context.fail("the top level must be an object");
    const std::string packageIdentifier = textField(config, "packageIdentifier", context);
    if (!isPackageIdentifier(packageIdentifier)) {
      // The step inside textField ended when that function returned, so the field is named again
      // for this failure.
      const auto step = context.at("packageIdentifier");
      context.fail("only letters, digits, '_' and '.' are allowed");
    }
    // Read before either link is assigned: if this field fails, rateUsLink is still empty as well.
    std::string moreApps = textField(config, "moreAppsLink", context);
    rateUsLink = std::string(kStoreDetailsAddress) + packageIdentifier;
    moreAppsLink = std::move(moreApps);
  } catch (const LoadError& error) {
    engine.log().error(std::string("Store links not loaded, the rate and more-games pages will not open: ") +
                       error.what());
  }
}

std::optional<std::string_view> unlockKeyForMode(int mode) {
  switch (mode) {
    case 1:
      return GameConstants::unlockedLevels;
    case 2:
      return GameConstants::unlockedLevels1;
    case 3:
      return GameConstants::unlockedLevels2;
    default:
      return std::nullopt;
  }
}

}  // namespace curbside::game
