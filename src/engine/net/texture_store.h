#pragma once

#include <unordered_map>

#include "engine/core/engine_system.h"
#include "engine/net/image_decoder.h"

namespace curbside {

class Engine;

// Pictures made at run time (downloaded tiles), kept by id for the UI and the renderer, which uploads
// what it finds here. Ids start at 1 and are never reused within an engine, so a stale id finds
// nothing rather than someone else's picture; 0 never names a picture. Main thread only.
class TextureStore : public EngineSystem {
 public:
  // The engine's store, made on first use.
  static TextureStore& of(Engine& engine);

  int add(DecodedImage image);
  // nullptr for an id that was never added or has been removed.
  const DecodedImage* find(int id) const;
  void remove(int id);

 private:
  int nextId_ = 1;
  std::unordered_map<int, DecodedImage> images_;
};

}  // namespace curbside
