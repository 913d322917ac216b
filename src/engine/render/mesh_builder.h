#pragma once

#include "engine/render/mesh_data.h"
#include "engine/render/mesh_renderer.h"

namespace curbside {

// Segments around the round shapes: enough for a wheel to look round at full screen.
inline constexpr int kRoundSegments = 32;

// The procedural shape of a mesh kind in the unit box around the origin (each coordinate in [-0.5, 0.5]); the
// object's scale sizes it. Plane: the horizontal square at y = 0, facing up, its texture's top edge toward +z.
// Cylinder and cone: round about the y axis, the cone's tip at the top. One part each, except the vehicle body.
// The round shapes (cylinder, cone, sphere) go round in `segments` straight steps.
MeshData buildMesh(MeshKind kind, int segments = kRoundSegments);

// The coarser steps a round shape drawn small may take instead; the renderer keeps one mesh of each.
inline constexpr int kRoundDetails[] = {kRoundSegments, 16, 8};

bool isRound(MeshKind kind);

// The fewest of kRoundDetails that keep a round outline of `pixelRadius` on screen within half a pixel of the
// true circle: a chord of n segments strays radius * (1 - cos(pi / n)) inside it.
int roundSegmentsFor(float pixelRadius);

}  // namespace curbside
