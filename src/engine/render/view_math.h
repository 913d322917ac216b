#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace curbside {

// The one place that knows OpenGL's handedness. The world is left-handed (y up, +z forward, +x right) and a
// camera looks along its own +z; OpenGL's eye space is right-handed and looks along -z. The view matrix takes a
// world point into the camera's frame and mirrors z, so nothing else converts anything.
glm::mat4 viewMatrix(const glm::vec3& eyePosition, const glm::quat& eyeRotation);

// Perspective projection onto OpenGL's clip space: vertical field of view in degrees, width / height, near and
// far planes in metres.
glm::mat4 perspectiveProjection(float fovDegrees, float aspect, float nearPlane, float farPlane);

// An orthographic box for a directional light's shadow map: `halfSize` metres either side of the view axis and
// `depth` metres along it, starting at the eye.
glm::mat4 orthographicProjection(float halfSize, float depth);

// Whether a sphere (world centre, radius in metres) may be seen through the clip volume of `viewProjection`: false
// only when it lies wholly outside one of the volume's six planes.
bool sphereInView(const glm::mat4& viewProjection, const glm::vec3& centre, float radius);

// The centre and radius of a sphere holding the unit box around a model's origin, in world units.
struct BoundingSphere {
  glm::vec3 centre;
  float radius;
};
BoundingSphere unitBoxBounds(const glm::mat4& model);

}  // namespace curbside
