#pragma once

#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/gl_texture.h"
#include "engine/render/render_target.h"

namespace curbside {

class Engine;
class Log;

// Every texture the window shows, made when first asked for: the painted textures by name, pictures made at run
// time by their TextureStore id, and the targets that cameras draw into by the target's name. Needs a current GL
// context from construction to destruction.
class TextureLibrary {
 public:
  // Mirror cameras draw at this size, a view twice as wide as high; an image showing one stretches it to its
  // rectangle. As wide as the driving display's mirror (330 x 100 on its 1280 x 720 canvas): every pixel drawn is
  // shown, and the height keeps the texels square, so that textures are as sharp as across.
  static constexpr glm::ivec2 kTargetSize{330, 165};

  explicit TextureLibrary(Log& log) : log_(log) {}

  // A painted texture, or nullptr for an unknown name (said once on the console).
  const GlTexture* named(std::string_view name);
  // The picture of `id` in the engine's TextureStore; nullptr when the store has none by that id.
  const GlTexture* runtime(Engine& engine, int id);
  // The camera target of that name, made on first use.
  RenderTarget& target(const std::string& name);
  // An existing target, or nullptr: images look targets up without making them.
  const RenderTarget* findTarget(std::string_view name) const;

 private:
  Log& log_;
  std::map<std::string, std::unique_ptr<GlTexture>, std::less<>> named_;
  std::set<std::string, std::less<>> unknown_;
  std::unordered_map<int, std::unique_ptr<GlTexture>> runtime_;
  std::map<std::string, std::unique_ptr<RenderTarget>, std::less<>> targets_;
};

}  // namespace curbside
