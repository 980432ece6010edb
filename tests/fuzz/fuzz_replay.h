// Runs a fuzz target's checks in the normal test suites: its seeds and
// systematic damage to them. The test includes the target's source with
// PNV_FUZZ_CHECK_FAILED throwing and its entry point renamed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace pnv::fuzz {

using Input = std::vector<uint8_t>;

// The files of tests/fuzz/seeds/<target>.
inline std::vector<Input> seeds_of(const std::string& target) {
  const auto folder = std::filesystem::path(__FILE__).parent_path() / "seeds" / target;
  std::vector<Input> out;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  return out;
}

// The seed itself, each byte set to a few telling values or nudged, and
// every cut of it.
inline std::vector<Input> seed_and_damage(const Input& seed) {
  std::vector<Input> out{seed};
  for (size_t i = 0; i < seed.size(); ++i) {
    for (const uint8_t value : {uint8_t{0}, uint8_t{1}, uint8_t{0x7F}, uint8_t{0x80}, uint8_t{0xFF}}) {
      Input copy = seed;
      copy[i] = value;
      out.push_back(copy);
    }
    for (const int delta : {-1, 1}) {
      Input copy = seed;
      copy[i] = static_cast<uint8_t>(copy[i] + delta);
      out.push_back(copy);
    }
    out.emplace_back(seed.begin(), seed.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return out;
}

struct ReplayResult {
  size_t inputs = 0;
  std::vector<std::string> failed;  // the inputs a check failed for, bytes in decimal
};

// Every seed of target and its damage through one_input, whose checks throw
// std::runtime_error (PNV_FUZZ_CHECK_FAILED in the including test).
template <typename OneInput>
ReplayResult replay(const std::string& target, OneInput one_input) {
  ReplayResult result;
  for (const Input& seed : seeds_of(target)) {
    for (const Input& input : seed_and_damage(seed)) {
      ++result.inputs;
      try {
        one_input(input.data(), input.size());
      } catch (const std::runtime_error&) {
        std::string bytes;
        for (const uint8_t b : input) bytes += std::to_string(b) + " ";
        result.failed.push_back(bytes);
      }
    }
  }
  return result;
}

}  // namespace pnv::fuzz
