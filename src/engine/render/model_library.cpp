/*
 * Turns a model name from scene data into a mesh and textures on the GPU. The first lookup of a
 * name reads its file, checks it against the default budget and uploads it; the outcome is kept
 * either way, so later lookups cost one map search.
 */
#include "engine/render/model_library.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace curbside {

namespace {

std::optional<std::string> readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

GpuModel::GpuModel(const ModelData& data, std::uint32_t id) : id(id), mesh(data.mesh) {
  // Both vectors gain one entry per material, null textures included, so index i means the same
  // part in each.
  for (const ModelMaterial& material : data.materials) {
    textures.push_back(material.baseColourTexture.empty() ? nullptr
                                                          : std::make_unique<GlTexture>(material.baseColourTexture));
    materials.push_back(material);
    materials.back().baseColourTexture = {};
  }
}

const GpuModel* ModelLibrary::find(std::string_view name, const SceneObject& asker) {
  auto found = models_.find(name);
  if (found == models_.end()) {
    std::string key(name);
    std::unique_ptr<GpuModel> model = load(key, asker);
    // load() has already numbered the model from the size before this push: the third success gets
    // id 102 and lands at index 2, where byId() looks. A refusal uses up no id.
    if (model) ordered_.push_back(model.get());
    // Null is stored as well, so a refused name causes no second file read or log line.
    found = models_.emplace(std::move(key), std::move(model)).first;
  }
  return found->second.get();
}

std::unique_ptr<GpuModel> ModelLibrary::load(const std::string& name, const SceneObject& asker) {
  const auto refuse = [&](const std::string& why) {
    log_.error("'" + asker.path() + "' asks for model '" + name + "', which is refused: " + why);
    return nullptr;
  };
  const std::optional<std::filesystem::path> file = modelFile(assetsDir_, name);
  if (!file) return refuse("a model name stays inside the models folder");
  const std::optional<std::string> bytes = readBytes(*file);
  if (!bytes) return refuse("there is no file " + file->string());
  std::string error;
  const std::optional<ModelData> data = readModel(*bytes, ModelBudget{}, error);
  if (!data) return refuse(error);
  return std::make_unique<GpuModel>(*data, kFirstId + static_cast<std::uint32_t>(ordered_.size()));
}

}  // namespace curbside
