/*
 * Builds a car body from boxes and quads, one part after another, all through the MeshWriter. The
 * cabin's eight corners are worked out once and shared: the paint part closes its roof and the
 * glass part its four sides. Everything stays within half a unit of the origin.
 */
#include "engine/render/vehicle_body_mesh.h"

#include <array>

namespace curbside {

namespace {

constexpr glm::vec4 kPaintFallback{0.8f, 0.1f, 0.1f, 1.f};
constexpr glm::vec4 kGlassFallback{0.15f, 0.2f, 0.28f, 1.f};
constexpr glm::vec4 kTrimFallback{0.08f, 0.08f, 0.09f, 1.f};
constexpr glm::vec4 kHeadLampFallback{1.f, 0.97f, 0.8f, 1.f};
constexpr glm::vec4 kTailLampFallback{0.85f, 0.05f, 0.05f, 1.f};

constexpr float kBodyLength = 0.47f;  // half length of the lower body; the bumpers reach 0.5
constexpr float kBodyTop = 0.f;

// A quad wound so that its normal points away from `inside`.
void outwardQuad(MeshWriter& out, std::array<glm::vec3, 4> corners, glm::vec3 inside) {
  const glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  // A negative dot product means the normal points inward. Swapping corners 1 and 3 gives the
  // order 0, 3, 2, 1, which walks the same outline the other way round.
  if (glm::dot(normal, corners[0] - inside) < 0.f) std::swap(corners[1], corners[3]);
  out.quad(corners[0], corners[1], corners[2], corners[3]);
}

// Both rings list their corners in the same order, so an index names the same corner at the bottom
// and at the top.
struct Cabin {
  std::array<glm::vec3, 4> bottom;  // front left, front right, back right, back left
  std::array<glm::vec3, 4> top;
  glm::vec3 centre;
};

Cabin cabin() {
  constexpr float kBottomHalfWidth = 0.44f, kTopHalfWidth = 0.37f;
  constexpr float kBottomFront = 0.24f, kBottomBack = -0.36f, kTopFront = 0.05f, kTopBack = -0.26f;
  const auto ring = [](float halfWidth, float y, float front, float back) {
    return std::array<glm::vec3, 4>{glm::vec3(-halfWidth, y, front), glm::vec3(halfWidth, y, front),
                                    glm::vec3(halfWidth, y, back), glm::vec3(-halfWidth, y, back)};
  };
  // The centre only has to lie inside the cabin to tell outward from inward: 0.25 is half its
  // height, and -0.06 is midway between 0.24 and -0.36.
  return {ring(kBottomHalfWidth, kBodyTop, kBottomFront, kBottomBack), ring(kTopHalfWidth, 0.5f, kTopFront, kTopBack),
          glm::vec3(0.f, 0.25f, -0.06f)};
}

void paint(MeshWriter& out, const Cabin& c) {
  out.beginPart(kPaintFallback);
  out.box({-0.5f, -0.5f, -kBodyLength}, {0.5f, kBodyTop, kBodyLength});
  outwardQuad(out, c.top, c.centre);
}

void glass(MeshWriter& out, const Cabin& c) {
  out.beginPart(kGlassFallback);
  for (std::size_t side = 0; side < 4; ++side) {
    // Wraps round, so side 3 joins the back left corner to the front left one.
    const std::size_t next = (side + 1) % 4;
    outwardQuad(out, {c.bottom[side], c.bottom[next], c.top[next], c.top[side]}, c.centre);
  }
}

void trim(MeshWriter& out) {
  out.beginPart(kTrimFallback);
  out.box({-0.49f, -0.46f, kBodyLength}, {0.49f, -0.3f, 0.5f});
  out.box({-0.49f, -0.46f, -0.5f}, {0.49f, -0.3f, -kBodyLength});
}

// A pair of lamps on the face at z = `face`, standing just proud of it toward `outward` (+1 front, -1 back).
void lamps(MeshWriter& out, glm::vec4 fallback, float face, float outward) {
  out.beginPart(fallback);
  // The front lamps run from 0.47 to 0.478 and the rear ones from -0.47 to -0.478, hence the min
  // and max on z below.
  const float near = face, far = face + 0.008f * outward;
  for (float side : {-1.f, 1.f}) {
    const glm::vec3 a(side * 0.28f, -0.2f, std::min(near, far));
    const glm::vec3 b(side * 0.44f, -0.07f, std::max(near, far));
    // On the left side a.x is -0.28 and b.x is -0.44, so the corners are sorted again before they
    // make a box.
    out.box(glm::min(a, b), glm::max(a, b));
  }
}

}  // namespace

void writeVehicleBody(MeshWriter& out) {
  // Each call below begins one part, so their order must stay that of VehicleBodyPart.
  const Cabin c = cabin();
  paint(out, c);
  glass(out, c);
  trim(out);
  lamps(out, kHeadLampFallback, kBodyLength, 1.f);
  lamps(out, kTailLampFallback, -kBodyLength, -1.f);
}

}  // namespace curbside
