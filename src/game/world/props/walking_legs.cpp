#include "game/world/props/walking_legs.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace curbside::game {

namespace {
constexpr float kStillBelow = 1e-4f;   // metres in a frame under which the walker counts as standing
constexpr float kEasePerSecond = 4.f;  // how fast the swing opens when walking and closes when standing
}  // namespace

void WalkingLegs::onStart() { last_ = transform().position(); }

void WalkingLegs::onFrame() {
  const float dt = static_cast<float>(engine().clock().deltaTime());
  if (dt <= 0.f) return;
  const glm::vec3 here = transform().position();
  const float travelled = glm::length(glm::vec2(here.x - last_.x, here.z - last_.z));
  last_ = here;
  if (stride > 0.f) phase_ = std::fmod(phase_ + glm::two_pi<float>() * travelled / stride, glm::two_pi<float>());
  amplitude_ = moveTowards(amplitude_, travelled > kStillBelow ? 1.f : 0.f, kEasePerSecond * dt);
  const float angle = swing * amplitude_ * std::sin(phase_);
  // A walker standing with its legs closed works out the same angle frame after frame: the legs already hold it.
  if (shownAngle_ && std::bit_cast<std::uint32_t>(angle) == std::bit_cast<std::uint32_t>(*shownAngle_)) return;
  shownAngle_ = angle;
  for (std::size_t i = 0; i < legs.size(); ++i) {
    legs[i]->transform().setLocalEuler({i % 2 == 0 ? angle : -angle, 0.f, 0.f});
  }
}

void WalkingLegs::registerType(TypeRegistry& types) {
  types.add<WalkingLegs>("WalkingLegs")
      .field("legs", &WalkingLegs::legs)
      .field("stride", &WalkingLegs::stride)
      .field("swing", &WalkingLegs::swing);
}

}  // namespace curbside::game
