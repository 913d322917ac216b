#include "engine/render/model_data.h"

#include <assimp/GltfMaterial.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <assimp/Importer.hpp>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

namespace curbside {

namespace {

constexpr unsigned kImportSteps = aiProcess_Triangulate | aiProcess_JoinIdenticalVertices | aiProcess_GenNormals |
                                  aiProcess_ValidateDataStructure | aiProcess_SortByPType;

glm::mat4 toGlm(const aiMatrix4x4& m) {
  // assimp's matrices are row-major, glm's column-major.
  return glm::transpose(
      glm::mat4(m.a1, m.a2, m.a3, m.a4, m.b1, m.b2, m.b3, m.b4, m.c1, m.c2, m.c3, m.c4, m.d1, m.d2, m.d3, m.d4));
}

// glTF is right-handed with +x on the model's left; the game's +x is its right.
constexpr glm::vec3 kMirrorX{-1.f, 1.f, 1.f};

struct Flattener {
  const aiScene& scene;
  std::vector<std::vector<MeshVertex>> vertices;  // by material
  std::vector<std::vector<std::uint32_t>> indices;

  void node(const aiNode& node, const glm::mat4& parent) {
    const glm::mat4 world = parent * toGlm(node.mTransformation);
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(world)));
    for (unsigned i = 0; i < node.mNumMeshes; ++i) mesh(*scene.mMeshes[node.mMeshes[i]], world, normals);
    for (unsigned i = 0; i < node.mNumChildren; ++i) this->node(*node.mChildren[i], world);
  }

  void mesh(const aiMesh& mesh, const glm::mat4& world, const glm::mat3& normals) {
    if (!(mesh.mPrimitiveTypes & aiPrimitiveType_TRIANGLE)) return;
    auto& out = vertices[mesh.mMaterialIndex];
    auto& outIndices = indices[mesh.mMaterialIndex];
    const auto base = static_cast<std::uint32_t>(out.size());
    for (unsigned v = 0; v < mesh.mNumVertices; ++v) {
      const aiVector3D& p = mesh.mVertices[v];
      const aiVector3D n = mesh.mNormals ? mesh.mNormals[v] : aiVector3D(0.f, 1.f, 0.f);
      const glm::vec2 uv =
          mesh.mTextureCoords[0] ? glm::vec2(mesh.mTextureCoords[0][v].x, mesh.mTextureCoords[0][v].y) : glm::vec2(0.f);
      const glm::vec3 position = glm::vec3(world * glm::vec4(p.x, p.y, p.z, 1.f)) * kMirrorX;
      const glm::vec3 normal = glm::normalize(normals * glm::vec3(n.x, n.y, n.z)) * kMirrorX;
      // assimp turns glTF's v around (its origin at the bottom left, as GL samples); the game's textures, like
      // glTF's, start at the top row.
      out.push_back({position, normal, {uv.x, 1.f - uv.y}});
    }
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
      const aiFace& face = mesh.mFaces[f];
      if (face.mNumIndices != 3) continue;
      // Mirroring turns the winding around; put it back so that fronts stay fronts.
      outIndices.insert(outIndices.end(), {base + face.mIndices[0], base + face.mIndices[2], base + face.mIndices[1]});
    }
  }
};

DecodedImage embeddedTexture(const aiScene& scene, const aiMaterial& material, const ModelBudget& budget,
                             std::string& error) {
  aiString path;
  if (material.GetTexture(aiTextureType_BASE_COLOR, 0, &path) != AI_SUCCESS &&
      material.GetTexture(aiTextureType_DIFFUSE, 0, &path) != AI_SUCCESS) {
    return {};
  }
  const aiTexture* texture = scene.GetEmbeddedTexture(path.C_Str());
  if (!texture) {
    error = "its texture '" + std::string(path.C_Str()) + "' is not inside the file";
    return {};
  }
  if (texture->mHeight != 0) {
    error = "its texture '" + std::string(path.C_Str()) + "' is not a PNG or JPEG";
    return {};
  }
  const std::string bytes(reinterpret_cast<const char*>(texture->pcData), texture->mWidth);  // NOLINT: byte view
  const long long side = budget.textureSide;
  DecodedImage image = decodeImage(bytes, error, side * side);
  if (!image.empty() && std::max(image.width, image.height) > budget.textureSide) {
    error = "its texture is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
            " pixels, more than the " + std::to_string(budget.textureSide) + " allowed";
    return {};
  }
  if (image.empty()) error = "its texture does not decode: " + error;
  return image;
}

ModelMaterial materialOf(const aiScene& scene, const aiMaterial& source, const ModelBudget& budget,
                         std::string& error) {
  ModelMaterial material;
  material.name = source.GetName().C_Str();
  aiColor4D colour;
  if (source.Get(AI_MATKEY_BASE_COLOR, colour) == AI_SUCCESS ||
      source.Get(AI_MATKEY_COLOR_DIFFUSE, colour) == AI_SUCCESS) {
    material.baseColour = {colour.r, colour.g, colour.b, colour.a};
  }
  source.Get(AI_MATKEY_METALLIC_FACTOR, material.metallic);
  source.Get(AI_MATKEY_ROUGHNESS_FACTOR, material.roughness);
  aiColor3D emissive;
  if (source.Get(AI_MATKEY_COLOR_EMISSIVE, emissive) == AI_SUCCESS)
    material.emissive = {emissive.r, emissive.g, emissive.b};
  material.baseColourTexture = embeddedTexture(scene, source, budget, error);
  return material;
}

std::size_t littleEndianWord(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;  // whatever the machine's own order
  for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
  return std::size_t{value};
}

// The binary form's header and chunk lengths, checked before the importer sees them: it sizes its reads by them
// without looking at the file's length, so one flipped bit in a length asks for gigabytes.
bool binaryLengthsFit(std::string_view bytes) {
  constexpr std::size_t kHeader = 12, kChunkHeader = 8;
  if (bytes.size() < kHeader || littleEndianWord(bytes, 8) != bytes.size()) return false;
  for (std::size_t at = kHeader; at < bytes.size(); at += kChunkHeader + littleEndianWord(bytes, at)) {
    if (bytes.size() - at < kChunkHeader || littleEndianWord(bytes, at) > bytes.size() - at - kChunkHeader) {
      return false;
    }
  }
  return true;
}

// An image's media type, when it gives one, names one of the two formats the game decodes. The importer takes the
// part after the type's '/' without looking for it first: a type without one crashes it.
bool imagesDecodable(const nlohmann::json& gltf) {
  const auto images = gltf.find("images");
  if (images == gltf.end()) return true;
  if (!images->is_array()) return false;
  return std::all_of(images->begin(), images->end(), [](const nlohmann::json& image) {
    if (!image.is_object() || !image.contains("mimeType")) return image.is_object();
    const nlohmann::json& type = image["mimeType"];
    return type == "image/png" || type == "image/jpeg";
  });
}

// Why the bytes are not glTF 2.0 the game can load, or empty when they are: the binary form of version 2 with its
// lengths in order and its text first, or a JSON text; the text's asset of version 2 and its images PNG or JPEG.
// The importer is asked only for glTF: given anything else it tries each of the dozens of formats it knows in turn,
// and would take a stray text for a model of some other kind.
std::string notGltf2(std::string_view bytes) {
  std::string_view text = bytes;
  if (bytes.starts_with("glTF")) {
    if (bytes.size() < 12 || littleEndianWord(bytes, 4) != 2) return "its binary form is not of version 2";
    if (!binaryLengthsFit(bytes)) return "its lengths do not match the file's";
    if (bytes.size() < 20 || bytes.substr(16, 4) != "JSON") return "its binary form does not begin with its text";
    text = bytes.substr(20, littleEndianWord(bytes, 12));
  }
  const nlohmann::json gltf = nlohmann::json::parse(text, nullptr, false);
  const auto asset = gltf.is_object() ? gltf.find("asset") : gltf.end();
  const bool version2 = gltf.is_object() && asset != gltf.end() && asset->is_object() &&
                        asset->value("version", nlohmann::json()).is_string() &&
                        asset->value("version", std::string()).starts_with("2.");
  if (!version2) return "its text is not JSON with an asset of version 2";
  return imagesDecodable(gltf) ? "" : "an image of it is neither PNG nor JPEG";
}

bool insideUnitBox(const MeshData& mesh) {
  constexpr float kLimit = 0.5f + kModelBoxTolerance;
  return std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const MeshVertex& v) {
    return glm::all(glm::lessThanEqual(glm::abs(v.position), glm::vec3(kLimit)));
  });
}

}  // namespace

std::optional<ModelData> readModel(const std::string& bytes, const ModelBudget& budget, std::string& error) {
  Assimp::Importer importer;
  if (const std::string why = notGltf2(bytes); !why.empty()) {
    error = "it is not a glTF model: " + why;
    return std::nullopt;
  }
  // Binary files start with their magic word; anything else can only be the text form.
  const char* format = bytes.starts_with("glTF") ? "glb" : "gltf";
  const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), kImportSteps, format);
  if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
    error = std::string("it is not a glTF model: ") + importer.GetErrorString();
    return std::nullopt;
  }
  Flattener flat{*scene, std::vector<std::vector<MeshVertex>>(scene->mNumMaterials),
                 std::vector<std::vector<std::uint32_t>>(scene->mNumMaterials)};
  flat.node(*scene->mRootNode, glm::mat4(1.f));
  // The importer appends a default material for meshes without one; unused at the end, it is no part.
  std::size_t materials = flat.indices.size();
  while (materials > 0 && flat.indices[materials - 1].empty()) --materials;
  ModelData model;
  MeshWriter writer(model.mesh);
  for (unsigned m = 0; m < materials; ++m) {
    error.clear();
    ModelMaterial material = materialOf(*scene, *scene->mMaterials[m], budget, error);
    if (!error.empty()) return std::nullopt;
    writer.beginPart(material.baseColour);
    const auto base = static_cast<std::uint32_t>(model.mesh.vertices.size());
    model.mesh.vertices.insert(model.mesh.vertices.end(), flat.vertices[m].begin(), flat.vertices[m].end());
    for (std::size_t i = 0; i + 2 < flat.indices[m].size(); i += 3) {
      writer.triangle(base + flat.indices[m][i], base + flat.indices[m][i + 1], base + flat.indices[m][i + 2]);
    }
    model.materials.push_back(std::move(material));
  }
  model.triangleCount = model.mesh.indices.size() / 3;
  if (model.triangleCount == 0) {
    error = "it has no triangles";
    return std::nullopt;
  }
  if (model.triangleCount > budget.triangles) {
    error = "it has " + std::to_string(model.triangleCount) + " triangles, more than the " +
            std::to_string(budget.triangles) + " allowed";
    return std::nullopt;
  }
  if (!insideUnitBox(model.mesh)) {
    error = "it reaches outside the unit box around its origin";
    return std::nullopt;
  }
  error.clear();
  return model;
}

std::optional<std::filesystem::path> modelFile(const std::filesystem::path& assetsDir, const std::string& name) {
  const std::filesystem::path relative(name);
  if (name.empty() || relative.has_root_path() ||
      std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; })) {
    return std::nullopt;
  }
  return assetsDir / "models" / (name + ".glb");
}

}  // namespace curbside
