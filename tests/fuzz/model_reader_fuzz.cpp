// Model files: the art scripts' output, but read from disk, so any bytes at all reach the glTF reader. A model it
// accepts must keep the promises the renderer relies on: within budget, inside the unit box, every index naming a
// vertex and every part inside the index list, with a material for each part.
#include <cmath>

#include "engine/render/model_data.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const curbside::ModelBudget budget;
  std::string error;
  const auto model = curbside::readModel(curbside::fuzz::asText(data, size), budget, error);
  if (!model) return 0;
  const curbside::MeshData& mesh = model->mesh;
  if (model->triangleCount > budget.triangles || mesh.parts.size() != model->materials.size()) __builtin_trap();
  for (const std::uint32_t index : mesh.indices) {
    if (index >= mesh.vertices.size()) __builtin_trap();
  }
  for (const curbside::MeshPart& part : mesh.parts) {
    if (std::size_t{part.firstIndex} + part.indexCount > mesh.indices.size()) __builtin_trap();
  }
  const float reach = 0.5f + curbside::kModelBoxTolerance;
  for (const curbside::MeshVertex& vertex : mesh.vertices) {
    for (int axis = 0; axis < 3; ++axis) {
      if (!(std::abs(vertex.position[axis]) <= reach)) __builtin_trap();
    }
  }
  return 0;
}
