/*
 * Makes the view and projection matrices and tests bounds against them. A model's sphere from
 * unitBoxBounds can go to sphereInView with projection times view, and what fails that test cannot
 * appear in the picture.
 */
#include "engine/render/view_math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <initializer_list>

namespace curbside {

glm::mat4 viewMatrix(const glm::vec3& eyePosition, const glm::quat& eyeRotation) {
  const glm::mat4 eyeToWorld = glm::translate(glm::mat4(1.f), eyePosition) * glm::mat4_cast(eyeRotation);
  const glm::mat4 mirrorZ = glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f));
  // The mirror comes last: for an unrotated eye at the origin, a point at z = 5 ends at z = -5,
  // ahead of GL's eye.
  return mirrorZ * glm::inverse(eyeToWorld);
}

glm::mat4 perspectiveProjection(float fovDegrees, float aspect, float nearPlane, float farPlane) {
  return glm::perspective(glm::radians(fovDegrees), aspect, nearPlane, farPlane);
}

glm::mat4 orthographicProjection(float halfSize, float depth) {
  return glm::ortho(-halfSize, halfSize, -halfSize, halfSize, 0.f, depth);
}

bool sphereInView(const glm::mat4& viewProjection, const glm::vec3& centre, float radius) {
  // Each plane is a sum or difference of the matrix's last row and one of the others (Gribb and Hartmann).
  const glm::mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {1.f, -1.f}) {
      const glm::vec4 plane = rows[3] + side * rows[axis];
      const float length = glm::length(glm::vec3(plane));
      // The plane is not normalised, so the radius is scaled by its length instead of dividing the
      // distance.
      if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius * length) return false;
    }
  }
  return true;
}

BoundingSphere unitBoxBounds(const glm::mat4& model) {
  // The longest column is the largest axis scale: 1 x 1 x 4 gives a radius of about 3.46.
  const float largest = glm::max(glm::length(glm::vec3(model[0])),
                                 glm::max(glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))));
  return {glm::vec3(model[3]), largest * 0.8661f};  // half the unit box's diagonal, sqrt(3) / 2
}

}  // namespace curbside
