#pragma once

#include <cstring>
#include <nlohmann/json.hpp>

namespace curbside::test {

// Two documents alike to the last detail a reader of them could see: `==` takes the unsigned 1 for the double 1.0
// and -0.0 for 0.0, and either would change what a field reads.
inline bool sameJson(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.type() != b.type()) return false;
  if (a.is_number_float()) {
    const double x = a.get<double>();
    const double y = b.get<double>();
    return std::memcmp(&x, &y, sizeof x) == 0;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (!sameJson(a[i], b[i])) return false;
    }
    return true;
  }
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto member = a.begin(), other = b.begin(); member != a.end(); ++member, ++other) {
      if (member.key() != other.key() || !sameJson(*member, *other)) return false;
    }
    return true;
  }
  return a == b;
}

}  // namespace curbside::test
