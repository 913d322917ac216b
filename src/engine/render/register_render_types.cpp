/*
 * Makes the four render types known to the registry the caller passes in, each through its own
 * registerType().
 */
#include "engine/render/register_render_types.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"

namespace curbside {

void registerRenderTypes(TypeRegistry& types) {
  MeshRenderer::registerType(types);
  Camera::registerType(types);
  Light::registerType(types);
  Sky::registerType(types);
}

}  // namespace curbside
