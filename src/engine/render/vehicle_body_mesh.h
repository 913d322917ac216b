#pragma once

#include "engine/render/mesh_data.h"

namespace curbside {

// The parts of the vehicle body, in the order of its renderer's materials.
enum class VehicleBodyPart { Paint = 0, Glass = 1, Trim = 2, HeadLamps = 3, TailLamps = 4, Count = 5 };

// Writes a car body into the unit box, nose toward +z: the lower body up to y = 0 and a cabin above with sloped
// windscreens. Wheels are objects of their own, so they can turn and steer. Data usually names the paint and the
// glass; trim and lamps then keep their fallback colours.
void writeVehicleBody(MeshWriter& out);

}  // namespace curbside
