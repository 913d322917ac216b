#pragma once

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/register_audio_types.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/net/texture_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui_types.h"
#include "game/promotion/cp_manager.h"
#include "game/promotion/register_promotion_types.h"
#include "promotion_server.h"
#include "support/engine_fixture.h"

namespace curbside::game {

// A fresh engine with the promotion and UI types, and a promotion server of the test's own.
class PromotionFixture : public test::EngineFixture {
 protected:
  // The engine goes before the server, so no transfer is still running when the server stops.
  void TearDown() override { restartEngine(); }

  void registerTypes(TypeRegistry& types) override {
    registerAudioTypes(types);
    registerUiTypes(types);
    registerPromotionTypes(types);
  }

  // Record `index` with every address on the server.
  nlohmann::json record(int index) {
    const std::string n = std::to_string(index);
    return {{"name", "App " + n},
            {"statusUrl", server.url("/status/" + n)},
            {"ImageUrl", server.url("/image/" + n)},
            {"TextUrl", server.url("/link/" + n)}};
  }
  // A record whose every address refuses connections.
  nlohmann::json unreachableRecord() const {
    return {{"statusUrl", closed.url("/status")}, {"ImageUrl", closed.url("/image")}, {"TextUrl", closed.url("/link")}};
  }
  static nlohmann::json holder(const std::vector<nlohmann::json>& records) {
    return {{"name", "Promotion"}, {"components", {{{"type", "cpManager"}, {"_links", records}}}}};
  }
  // A tile as the menus place it: image, button bound to OpenLink, and a badge child shown with the image.
  static nlohmann::json tile(const std::string& name, int cpId) {
    const nlohmann::json self = {{"ref", name}};
    return {
        {"name", name},
        {"id", name},
        {"components",
         {{{"type", "UiRect"}, {"size", {120, 120}}},
          {{"type", "Image"}, {"sprite", "promotion_frame"}},
          {{"type", "Button"}, {"interactable", false}, {"onClick", {{{"target", self}, {"operation", "OpenLink"}}}}},
          {{"type", "LoadCp"}, {"CpID", cpId}, {"YourRawImage", self}}}},
        {"children", {{{"name", "Badge"}, {"active", false}}}}};
  }
  void loadObjects(const std::string& scene, const std::vector<nlohmann::json>& objects) {
    loadScene(scene, nlohmann::json{{"objects", objects}}.dump());
  }
  void writeObjects(const std::string& scene, const std::vector<nlohmann::json>& objects) {
    writeScene(scene, nlohmann::json{{"objects", objects}}.dump());
  }

  // Runs frames until `done` holds, for at most five seconds of wall time.
  bool runUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Runs frames for `wallTime`: long enough for every loopback transfer to end.
  void runFor(std::chrono::milliseconds wallTime) {
    const auto end = std::chrono::steady_clock::now() + wallTime;
    while (std::chrono::steady_clock::now() < end) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  cpManager& manager() {
    if (!cpManager::instance()) throw std::runtime_error("no promotion manager");
    return *cpManager::instance();
  }
  Links& records(int index) { return manager()._links.at(static_cast<std::size_t>(index)); }
  bool complete(int index) {
    const Links& r = records(index);
    return r.CpTexture != 0 && !r.Link.empty() && !r.shouldShow.empty();
  }

  Image& image(const std::string& tileName) { return *object(tileName).getComponent<Image>(); }
  Button& button(const std::string& tileName) { return *object(tileName).getComponent<Button>(); }
  bool shown(const std::string& tileName) { return image(tileName).enabled(); }
  // Hidden as a whole: image off, button not interactable, badge inactive.
  void expectHidden(const std::string& tileName) {
    EXPECT_FALSE(image(tileName).enabled()) << tileName;
    EXPECT_FALSE(button(tileName).interactable) << tileName;
    EXPECT_FALSE(object(tileName + "/Badge").activeSelf()) << tileName;
  }
  void expectShowing(const std::string& tileName, int index) {
    EXPECT_TRUE(image(tileName).enabled()) << tileName;
    EXPECT_TRUE(button(tileName).interactable) << tileName;
    EXPECT_TRUE(object(tileName + "/Badge").activeSelf()) << tileName;
    // The tile's own download or the record's: both hold record `index`'s picture.
    const DecodedImage* picture = TextureStore::of(engine()).find(image(tileName).runtimeTexture);
    ASSERT_NE(picture, nullptr) << tileName;
    EXPECT_EQ(picture->width, tileWidth(index)) << tileName;
  }
  // Console lines at warning or error level.
  std::vector<std::string> complaints() { return test::linesAtLeast(engine().log(), Log::Level::Warning); }

  PromotionServer server;
  ClosedPort closed;
};

}  // namespace curbside::game
