/*
 * Keeps one set of promotion records across scene loads and fills it from the network. onLoad
 * settles which manager is the instance and reads the optional links file, so that onStart finds
 * the records in place and starts one download routine per record part. The routines share _links,
 * each storing its own part, and LoadCp tiles read and fill the same records through record().
 */
#include "game/promotion/cp_manager.h"

#include "engine/core/engine.h"
#include "engine/core/load_context.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/net/http_request.h"

namespace curbside::game {

Links* cpManager::record(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _links.size()) return nullptr;
  // The pointer reaches into _links, so it is no longer valid once readLinksFile has cleared or
  // replaced the vector.
  return &_links[static_cast<std::size_t>(index)];
}

void cpManager::onLoad() {
  if (instance_ && instance_ != this) {
    object().setActive(false);
    object().destroy();
    return;
  }
  instance_ = this;
  engine().scenes().keepAcrossLoads(object());
  readLinksFile();
}

void cpManager::onStart() {
  for (RecordPart part : {RecordPart::Status, RecordPart::Image, RecordPart::Link}) startRoutine(downloadEvery(part));
}

Routine cpManager::downloadEvery(RecordPart part) {
  // The routine is suspended during each download, so the record is found by index again
  // afterwards instead of being held by reference.
  for (std::size_t index = 0; index < _links.size(); ++index) {
    if (partFailed(_links[index], part)) continue;  // a tile's own request failed first
    auto request = requestPart(engine(), _links[index], part);
    co_await download(request);
    storePart(engine(), _links[index], part, *request);
  }
}

void cpManager::readLinksFile() {
  if (linksFile.empty()) return;
  // Records set by the scene are dropped before the file is read, so a file that fails leaves no
  // records instead of falling back to the scene's.
  _links.clear();
  try {
    const nlohmann::json& data = engine().scenes().loader().readJson(linksFile);
    LoadContext context(linksFile);
    if (!data.is_object() || !data.contains("_links")) context.fail("must be an object with a \"_links\" array");
    auto step = context.at("_links");
    std::vector<Links> records;
    FieldCodec<std::vector<Links>>::read(records, data["_links"], context);
    _links = std::move(records);  // only whole: a bad record leaves none
  } catch (const LoadError& error) {
    engine().log().error(std::string("Promotion records not loaded, the promotion tiles stay hidden: ") + error.what());
  }
}

void cpManager::loadScene(const std::string& sceneToLoad) { engine().scenes().load(sceneToLoad); }

void cpManager::registerType(TypeRegistry& types) {
  types.add<cpManager>("cpManager")
      .field("_links", &cpManager::_links)
      .field("linksFile", &cpManager::linksFile)
      .operation("loadScene", &cpManager::loadScene);
}

}  // namespace curbside::game
