#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace curbside {

class Camera;
class Engine;
class MeshRenderer;
class Sky;

// One renderer to draw, with its object's local-to-world matrix.
struct Drawable {
  const MeshRenderer* renderer;
  glm::mat4 model;
};

// The directional light: `direction` is where its light travels (the light object's forward axis), `colour` is
// its colour times its intensity.
struct SceneLight {
  glm::vec3 direction;
  glm::vec3 colour;
};

// What one frame draws, read from the scenes (the active one and the objects kept across loads) after the
// frame's simulation: the renderers and cameras that are active and enabled, the first such light that gives any light,
// and the first such sky.
struct RenderFrame {
  std::vector<Drawable> drawables;
  std::optional<SceneLight> light;
  const Sky* sky = nullptr;
  Camera* screenCamera = nullptr;      // Camera::main
  std::vector<Camera*> targetCameras;  // those drawing into a texture, by ascending depth
};

RenderFrame gatherRenderFrame(Engine& engine);

}  // namespace curbside
