/*
 * Makes GL textures and render targets on first request and keeps them in maps, so later calls
 * return the same object. The library owns what it hands out; a runtime picture's pointer dies
 * when its id is next asked for after the store has dropped it.
 */
#include "engine/render/texture_library.h"

#include "engine/core/engine.h"
#include "engine/net/texture_store.h"
#include "engine/render/procedural_textures.h"

namespace curbside {

const GlTexture* TextureLibrary::named(std::string_view name) {
  if (auto found = named_.find(name); found != named_.end()) return found->second.get();
  if (unknown_.count(name)) return nullptr;
  const std::optional<DecodedImage> image = paintTexture(name);
  if (!image) {
    log_.warning("unknown texture '" + std::string(name) + "'; the surface shows its plain colour");
    // Remembering the failed name keeps later calls from painting or warning again.
    unknown_.emplace(name);
    return nullptr;
  }
  return named_.emplace(std::string(name), std::make_unique<GlTexture>(*image)).first->second.get();
}

const GlTexture* TextureLibrary::runtime(Engine& engine, int id) {
  const TextureStore* store = engine.system<TextureStore>();
  const DecodedImage* image = store ? store->find(id) : nullptr;
  if (!image || image->empty()) {
    runtime_.erase(id);  // ids are never reused: a removed picture is gone for good
    return nullptr;
  }
  auto& slot = runtime_[id];
  // Uploaded once per id: a filled slot is not compared with the store's image again.
  if (!slot) slot = std::make_unique<GlTexture>(*image);
  return slot.get();
}

RenderTarget& TextureLibrary::target(const std::string& name) {
  auto& slot = targets_[name];
  if (!slot) slot = std::make_unique<RenderTarget>(kTargetSize);
  return *slot;
}

const RenderTarget* TextureLibrary::findTarget(std::string_view name) const {
  auto found = targets_.find(name);
  return found == targets_.end() ? nullptr : found->second.get();
}

}  // namespace curbside
