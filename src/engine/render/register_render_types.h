#pragma once

namespace curbside {

class TypeRegistry;

// MeshRenderer, Camera and Light.
void registerRenderTypes(TypeRegistry& types);

}  // namespace curbside
