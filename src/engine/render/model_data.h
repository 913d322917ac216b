#pragma once

#include <cstddef>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/image_decoder.h"
#include "engine/render/mesh_data.h"

namespace curbside {

// How one part of a model looks, as its file's metallic-roughness material gives it.
struct ModelMaterial {
  std::string name;
  glm::vec4 baseColour{1.f};
  float metallic = 0.f;
  float roughness = 1.f;
  glm::vec3 emissive{0.f};
  DecodedImage baseColourTexture;  // empty without one
};

// A model made by the art scripts, flattened for drawing: every node's meshes in the model's space, one part per
// material in the file's order (part i is drawn with material i unless scene data replaces it). Game axes: the
// file's right-handed glTF space mirrored in x, so the model's front is +z and its right +x.
struct ModelData {
  MeshData mesh;
  std::vector<ModelMaterial> materials;
  std::size_t triangleCount = 0;
};

// What a model may cost: more is refused, so that a careless export can never slow every level down.
struct ModelBudget {
  std::size_t triangles = 12000;
  int textureSide = 512;  // pixels of a base-colour texture's longer side
};

// A model must lie in the unit box around its origin (a scene object's scale sizes it), give or take this much.
inline constexpr float kModelBoxTolerance = 0.01f;

// Reads a glTF 2.0 model (binary .glb or .gltf with embedded data) from bytes that may be anything. Returns
// nothing and sets `error` when the bytes are not a model, hold no triangles, leave the unit box or are over
// budget.
std::optional<ModelData> readModel(const std::string& bytes, const ModelBudget& budget, std::string& error);

// The file `models/NAME.glb` below the assets folder; a name with "..", a root or a drive is refused.
std::optional<std::filesystem::path> modelFile(const std::filesystem::path& assetsDir, const std::string& name);

}  // namespace curbside
