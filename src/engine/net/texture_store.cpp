/*
 * Keeps run-time pictures in a hash map keyed by a rising counter.
 */
#include "engine/net/texture_store.h"

#include "engine/core/engine.h"

namespace curbside {

TextureStore& TextureStore::of(Engine& engine) {
  if (auto* store = engine.system<TextureStore>()) return *store;
  return engine.addSystem<TextureStore>();
}

int TextureStore::add(DecodedImage image) {
  const int id = nextId_++;
  images_.emplace(id, std::move(image));
  return id;
}

// The pointer survives later add() calls, since a rehash never moves elements, until remove(id)
// frees the picture.
const DecodedImage* TextureStore::find(int id) const {
  auto it = images_.find(id);
  return it == images_.end() ? nullptr : &it->second;
}

void TextureStore::remove(int id) { images_.erase(id); }

}  // namespace curbside
