#pragma once

#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"

namespace curbside {

// The procedural shape of a mesh kind in the unit box around the origin (each coordinate in [-0.5, 0.5]); the
// object's scale sizes it. Plane: the horizontal square at y = 0, facing up, its texture's top edge toward +z.
// Cylinder and cone: round about the y axis, the cone's tip at the top. One part each, except the vehicle body.
MeshData buildMesh(MeshKind kind);

// Segments around the round shapes: enough for a wheel to look round at full screen.
inline constexpr int kRoundSegments = 32;

}  // namespace curbside
