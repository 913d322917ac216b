#pragma once

#include <array>

namespace curbside::game {

// The angle clamp shared by the orbit camera and the mouse look: one wrap each way, then the limits.
struct ClampAngleCase {
  float angle;
  float min;
  float max;
  float expected;
};

inline constexpr std::array<ClampAngleCase, 12> kClampAngleCases{{
    {-400.f, -20.f, 80.f, -20.f},  // one wrap to -40, then clamped
    {370.f, -20.f, 80.f, 10.f},    // one wrap to 10
    {-30.f, -20.f, 80.f, -20.f},
    {85.f, -20.f, 80.f, 80.f},
    {45.f, -20.f, 80.f, 45.f},
    {-361.f, -20.f, 80.f, -1.f},
    {-720.f, -20.f, 80.f, -20.f},  // to -360, then clamped
    {-400.f, -360.f, 360.f, -40.f},
    {400.f, -360.f, 360.f, 40.f},
    {730.f, -360.f, 360.f, 360.f},    // a single wrap leaves 370, clamped to 360: no loop
    {-800.f, -360.f, 360.f, -360.f},  // likewise -440
    {360.f, -360.f, 360.f, 360.f},    // exactly 360 is not wrapped
}};

}  // namespace curbside::game
