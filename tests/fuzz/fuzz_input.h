#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Every harness defines this, libFuzzer's entry point. A harness feeds the bytes to one parser of outside data;
// anything but a clean return (a crash, a sanitizer report, an exception let through) is a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace curbside::fuzz {

inline std::string asText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace curbside::fuzz
