#pragma once

#include <LinearMath/btTransform.h>

#include <cstring>

namespace curbside::test {

// Equality to the bit, for tests that hold a step of ours to Bullet's own: `==` would take -0 for +0 and miss a
// difference in the last bit of a NaN's payload. A vector's unused fourth lane is left out.
inline bool sameBits(const btVector3& a, const btVector3& b) {
  return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0;
}

inline bool sameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
  return sameBits(a[0], b[0]) && sameBits(a[1], b[1]) && sameBits(a[2], b[2]);
}

inline bool sameBits(const btTransform& a, const btTransform& b) {
  return sameBits(a.getBasis(), b.getBasis()) && sameBits(a.getOrigin(), b.getOrigin());
}

}  // namespace curbside::test
