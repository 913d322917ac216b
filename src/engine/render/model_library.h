#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl_texture.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/model_data.h"

namespace curbside {

class Log;
class SceneObject;

// A model on the GPU: its mesh, its materials, and the textures that came inside its file (null where a part has
// none).
struct GpuModel {
  GpuModel(const ModelData& data, std::uint32_t id);

  std::uint32_t id;  // unique among the library's models, for batching
  GpuMesh mesh;
  std::vector<ModelMaterial> materials;  // without their pixels, which live in `textures`
  std::vector<std::unique_ptr<GlTexture>> textures;
};

// The models scene data places by name ("vehicles/hatchback" is assets/models/vehicles/hatchback.glb), read and
// uploaded on first use. A model that is missing, malformed or over budget is refused with one console line
// naming the object that asked for it; that object is then drawn as its plain shape. Needs a current GL context
// from construction to destruction.
class ModelLibrary {
 public:
  // Model ids start here, above the procedural shapes' numbers.
  static constexpr std::uint32_t kFirstId = 100;

  ModelLibrary(std::filesystem::path assetsDir, Log& log) : assetsDir_(std::move(assetsDir)), log_(log) {}

  // `asker` is only named when the model is refused: its path is not built on the way to every draw.
  const GpuModel* find(std::string_view name, const SceneObject& asker);
  const GpuModel* byId(std::uint32_t id) const { return ordered_.at(id - kFirstId); }

 private:
  std::unique_ptr<GpuModel> load(const std::string& name, const SceneObject& asker);

  std::filesystem::path assetsDir_;
  Log& log_;
  std::map<std::string, std::unique_ptr<GpuModel>, std::less<>> models_;  // null: refused
  std::vector<const GpuModel*> ordered_;
};

}  // namespace curbside
