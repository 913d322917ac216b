#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/mesh_data.h"

namespace curbside {
class InstanceStream;
}

namespace curbside {

// A mesh uploaded to the GPU: one vertex array with its buffers, drawn part by part. Needs a current GL context
// from construction to destruction.
class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& mesh);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  const std::vector<MeshPart>& parts() const { return parts_; }
  // Whether a part (kWholeMesh: every part) is a closed surface, whose back faces need not be drawn.
  bool closed(std::uint32_t part) const;
  // Binds the vertex array and draws `count` copies of one part (kWholeMesh: every part at once, for passes
  // that need no material), their instance data from `first` on in `instances`. Returns the triangles drawn.
  std::size_t drawInstances(std::uint32_t part, const InstanceStream& instances, std::uint32_t first,
                            std::uint32_t count) const;

 private:
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned indexCount_ = 0;
  std::vector<MeshPart> parts_;
};

}  // namespace curbside
