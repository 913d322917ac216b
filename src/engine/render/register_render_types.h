#pragma once

namespace curbside {

class TypeRegistry;

// MeshRenderer, Camera, Light and Sky.
void registerRenderTypes(TypeRegistry& types);

}  // namespace curbside
