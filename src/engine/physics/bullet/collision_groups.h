#pragma once

// Broadphase groups and the groups each one meets. Two objects are paired only when each one's group is in the
// other's mask. Triggers meet only colliders that belong to a body; static colliders meet only moving bodies; the
// wheel rays of a vehicle test the solid groups only, so a low trigger never holds a wheel up.
namespace curbside::collision {

inline constexpr int kDynamic = 1 << 0;
inline constexpr int kStatic = 1 << 1;
inline constexpr int kKinematic = 1 << 2;
inline constexpr int kTrigger = 1 << 4;
inline constexpr int kVehicleChassis = 1 << 6;  // a dynamic body that carries a vehicle

inline constexpr int kSolid = kDynamic | kStatic | kKinematic | kVehicleChassis;
inline constexpr int kEverything = kSolid | kTrigger;

constexpr int maskOf(int group) {
  switch (group) {
    case kStatic:
      return kDynamic | kVehicleChassis;
    case kKinematic:
      return kDynamic | kVehicleChassis | kTrigger;
    case kTrigger:
      return kDynamic | kKinematic | kVehicleChassis;
    default:
      return kEverything;
  }
}

}  // namespace curbside::collision
