#include "engine/render/model_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace curbside {
namespace {

std::string base64(const std::string& bytes) {
  static const char* const digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    std::uint32_t chunk = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (left > 1) chunk |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (left > 2) chunk |= static_cast<std::uint8_t>(bytes[i + 2]);
    for (std::size_t d = 0; d < 4; ++d) out += d <= left ? digits[(chunk >> (18 - 6 * d)) & 63] : '=';
  }
  return out;
}

// A glTF text file holding one triangle with corners at (0, 0, 0), (reach, 0, 0) and (0, reach, 0), under a node
// moved by `offset`, and one material.
std::string triangle(float reach, nlohmann::json offset = {0, 0, 0}) {
  const float corners[9] = {0, 0, 0, reach, 0, 0, 0, reach, 0};
  const std::string data(reinterpret_cast<const char*>(corners), sizeof corners);  // NOLINT: bytes of floats
  const float top = std::max(reach, 0.f);
  nlohmann::json model = {
      {"asset", {{"version", "2.0"}}},
      {"scene", 0},
      {"scenes", {{{"nodes", {0}}}}},
      {"nodes", {{{"mesh", 0}, {"translation", offset}}}},
      {"meshes", {{{"primitives", {{{"attributes", {{"POSITION", 0}}}, {"material", 0}}}}}}},
      {"materials",
       {{{"name", "Lamp"},
         {"emissiveFactor", {1, 0.5, 0}},
         {"pbrMetallicRoughness",
          {{"baseColorFactor", {0.2, 0.4, 0.6, 1}}, {"metallicFactor", 0.7}, {"roughnessFactor", 0.3}}}}}},
      {"buffers", {{{"byteLength", data.size()}, {"uri", "data:application/octet-stream;base64," + base64(data)}}}},
      {"bufferViews", {{{"buffer", 0}, {"byteLength", data.size()}}}},
      {"accessors",
       {{{"bufferView", 0},
         {"componentType", 5126},
         {"count", 3},
         {"type", "VEC3"},
         {"min", {0, 0, 0}},
         {"max", {top, top, 0}}}}}};
  return model.dump();
}

// The binary form of the triangle: the header, its text as the first chunk (padded to four bytes with spaces) and
// its corners as the second. `chunkLength` replaces the text chunk's length as written, `fileLength` the file's, when
// not zero.
std::string binaryTriangle(std::uint32_t chunkLength = 0, std::uint32_t fileLength = 0) {
  nlohmann::json model = nlohmann::json::parse(triangle(0.4f));
  const std::string uri = model["buffers"][0]["uri"];
  model["buffers"][0].erase("uri");  // the file's own binary chunk
  std::string text = model.dump(), data = uri.substr(uri.find(',') + 1);
  const float corners[9] = {0, 0, 0, 0.4f, 0, 0, 0, 0.4f, 0};
  data.assign(reinterpret_cast<const char*>(corners), sizeof corners);  // NOLINT: bytes of floats
  text.resize((text.size() + 3) / 4 * 4, ' ');
  const auto word = [](std::size_t value) {
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xffu);
    return bytes;
  };
  const std::size_t length = 12 + 8 + text.size() + 8 + data.size();
  return "glTF" + word(2) + word(fileLength ? fileLength : length) + word(chunkLength ? chunkLength : text.size()) +
         "JSON" + text + word(data.size()) + std::string("BIN\0", 4) + data;
}

std::string withVersion(std::string bytes, char version) {
  bytes[4] = version;
  return bytes;
}

std::string textOfVersion(const char* version) {
  nlohmann::json model = nlohmann::json::parse(triangle(0.4f));
  model["asset"]["version"] = version;
  return model.dump();
}

// The triangle with one image stored in its buffer, of the media type given.
std::string withImageOfType(const char* type) {
  nlohmann::json model = nlohmann::json::parse(triangle(0.4f));
  model["images"] = {{{"bufferView", 0}, {"mimeType", type}}};
  model["textures"] = {{{"source", 0}}};
  model["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}};
  return model.dump();
}

std::optional<ModelData> read(const std::string& bytes, std::string& error, ModelBudget budget = {}) {
  return readModel(bytes, budget, error);
}

TEST(ModelDataTest, ReadsMeshesMaterialsAndNodesIntoTheGamesAxes) {
  std::string error;
  const auto model = read(triangle(0.4f, {0, 0.05, 0.1}), error);
  ASSERT_TRUE(model) << error;
  EXPECT_EQ(model->triangleCount, 1u);
  ASSERT_EQ(model->materials.size(), 1u);
  const ModelMaterial& lamp = model->materials[0];
  EXPECT_EQ(lamp.name, "Lamp");
  EXPECT_EQ(lamp.baseColour, glm::vec4(0.2f, 0.4f, 0.6f, 1.f));
  EXPECT_FLOAT_EQ(lamp.metallic, 0.7f);
  EXPECT_FLOAT_EQ(lamp.roughness, 0.3f);
  EXPECT_EQ(lamp.emissive, glm::vec3(1.f, 0.5f, 0.f));
  ASSERT_EQ(model->mesh.parts.size(), 1u);
  EXPECT_EQ(model->mesh.parts[0].fallbackColour, lamp.baseColour);
  // The node's move is applied, and the file's +x (the model's left) is the game's -x.
  bool sawMirroredCorner = false;
  for (const MeshVertex& v : model->mesh.vertices) {
    EXPECT_NEAR(v.position.z, 0.1f, 1e-6f);
    sawMirroredCorner |= std::abs(v.position.x + 0.4f) < 1e-6f;
  }
  EXPECT_TRUE(sawMirroredCorner);
}

TEST(ModelDataTest, ReadsTheBinaryFormAsTheText) {
  std::string error;
  const auto model = read(binaryTriangle(), error);
  ASSERT_TRUE(model) << error;
  EXPECT_EQ(model->triangleCount, 1u);
  EXPECT_EQ(model->materials.at(0).name, "Lamp");
}

struct Refusal {
  const char* what;
  std::string bytes;
  ModelBudget budget;
  const char* says;
};

class ModelRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(ModelRefusalTest, IsRefusedWithAReason) {
  std::string error;
  EXPECT_FALSE(read(GetParam().bytes, error, GetParam().budget));
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    BadModels, ModelRefusalTest,
    testing::Values(Refusal{"empty", "", {}, "not a glTF model"},
                    Refusal{"text", "this is not a model at all", {}, "not a glTF model"},
                    Refusal{"truncated", triangle(0.4f).substr(0, 200), {}, "not a glTF model"},
                    Refusal{"outside", triangle(0.4f, {0.3, 0, 0}), {}, "outside the unit box"},
                    Refusal{"large", triangle(1.5f), {}, "outside the unit box"},
                    // A length past the file's end, which the importer would allocate.
                    Refusal{"chunkPastTheEnd", binaryTriangle(0xffff04ccu), {}, "lengths do not match"},
                    Refusal{"fileLengthWrong", binaryTriangle(0, 64), {}, "lengths do not match"},
                    // Other formats the importer knows, and the first version of glTF, are not taken for models.
                    Refusal{"objText", "v 0 0 0\nv 0.4 0 0\nv 0 0.4 0\nf 1 2 3\n", {}, "not a glTF model"},
                    Refusal{"plyText",
                            "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                            "property float z\nelement face 1\nproperty list uchar int vertex_indices\n"
                            "end_header\n0 0 0\n0.4 0 0\n0 0.4 0\n3 0 1 2\n",
                            {},
                            "not a glTF model"},
                    Refusal{"firstVersionText", textOfVersion("1.0"), {}, "asset of version 2"},
                    Refusal{"firstVersionBinary", withVersion(binaryTriangle(), 1), {}, "not of version 2"},
                    // A media type without its '/' crashed the importer; the game decodes only PNG and JPEG.
                    Refusal{"imageTypeWithoutSlash", withImageOfType("imagepng"), {}, "neither PNG nor JPEG"},
                    Refusal{"imageOfOtherType", withImageOfType("image/ktx2"), {}, "neither PNG nor JPEG"},
                    Refusal{"costly", triangle(0.4f), {0, 512}, "more than the 0 allowed"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ModelFileTest, NamesStayInsideTheModelsFolder) {
  EXPECT_EQ(modelFile("assets", "vehicles/van"), std::filesystem::path("assets/models/vehicles/van.glb"));
  EXPECT_FALSE(modelFile("assets", "../secrets"));
  EXPECT_FALSE(modelFile("assets", "/etc/passwd"));
  EXPECT_FALSE(modelFile("assets", ""));
}

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every shipped model loads within the budget the game holds it to; the vehicles have their parts in the order
// scene data and the lamps rely on.
TEST(ShippedModelsTest, EveryModelLoadsWithinItsBudget) {
  const std::filesystem::path folder = std::filesystem::path(CURBSIDE_ASSETS_DIR) / "models";
  int models = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".glb") continue;
    ++models;
    SCOPED_TRACE(entry.path().string());
    std::string error;
    const auto model = read(fileBytes(entry.path()), error);
    ASSERT_TRUE(model) << error;
    EXPECT_LE(model->triangleCount, 12000u);
    for (const ModelMaterial& material : model->materials) {
      EXPECT_LE(std::max(material.baseColourTexture.width, material.baseColourTexture.height), 512);
    }
  }
  EXPECT_GE(models, 11);
}

TEST(ShippedModelsTest, VehiclesFillTheirBoxAndKeepThePartOrder) {
  const std::vector<std::string> parts{"Paint",       "Glass",         "Trim",           "HeadLamp", "TailLamp",
                                       "ReverseLamp", "IndicatorLeft", "IndicatorRight", "Plate"};
  for (const char* kind :
       {"hatchback", "saloon", "coupe", "crossover", "pickup", "van", "roadster", "limousine", "rally", "truck"}) {
    SCOPED_TRACE(kind);
    std::string error;
    const auto model = read(
        fileBytes(std::filesystem::path(CURBSIDE_ASSETS_DIR) / "models" / "vehicles" / (std::string(kind) + ".glb")),
        error);
    ASSERT_TRUE(model) << error;
    std::vector<std::string> names;
    for (const ModelMaterial& material : model->materials) names.push_back(material.name);
    EXPECT_EQ(names, parts);
    glm::vec3 low(1.f), high(-1.f);
    for (const MeshVertex& v : model->mesh.vertices) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
    }
    // The data sheet's size is the scene object's scale: the model must fill the unit box to match it.
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(low[axis], -0.5f, 0.02f) << "axis " << axis;
      EXPECT_NEAR(high[axis], 0.5f, 0.02f) << "axis " << axis;
    }
  }
}

// Where a model's body leaves the ground for its wheel arches, on one side of `centre` (a length in the unit box):
// the bottom corner nearest to it before (-1) or after (+1).
float archEdge(const ModelData& model, float centre, float side) {
  float edge = side * 2.f;
  for (const MeshVertex& v : model.mesh.vertices) {
    const float along = v.position.z - centre;
    if (v.position.y < -0.495f && along * side > 0.f && std::abs(along) < std::abs(edge - centre)) {
      edge = v.position.z;
    }
  }
  return edge;
}

// The model script builds each vehicle from its data sheet; a sheet changed without regenerating the model shows
// as wheel arches away from the wheels. The body's bottom sits 0.9 of a wheel radius above the ground and its
// arches are 1.12 radii round the axles, so each arch meets the bottom 1.1155 radii either side of its axle.
TEST(ShippedModelsTest, VehicleArchesStandWhereTheirDataSheetsPutTheWheels) {
  const std::filesystem::path folder = std::filesystem::path(CURBSIDE_ASSETS_DIR) / "scenes/gameplay/vehicles";
  int vehicles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const nlohmann::json vehicle = nlohmann::json::parse(fileBytes(entry.path()))["objects"][0];
    const nlohmann::json& sheet = vehicle["set"]["VehicleController"]["dataSheet"];
    for (const nlohmann::json& child : vehicle["children"]) {
      if (child["name"] != "Body") continue;
      ++vehicles;
      const std::string name = child["components"][0]["model"];
      SCOPED_TRACE(entry.path().filename().string() + " " + name);
      std::string error;
      const auto model = read(fileBytes(*modelFile(CURBSIDE_ASSETS_DIR, name)), error);
      ASSERT_TRUE(model) << error;
      const float length = child["scale"][2];
      const float axle = sheet["wheelbase"].get<float>() / 2 / length;
      const float reach = 1.1155f * sheet["wheelRadius"].get<float>() / length;
      for (float centre : {-axle, axle}) {
        const float before = archEdge(*model, centre, -1.f), after = archEdge(*model, centre, 1.f);
        EXPECT_NEAR((before + after) / 2, centre, 0.03f / length) << "axle at " << centre;
        EXPECT_NEAR((after - before) / 2, reach, 0.04f / length) << "axle at " << centre;
      }
    }
  }
  EXPECT_EQ(vehicles, 10);
}

}  // namespace
}  // namespace curbside
