// Every style's pixels at a spread of sizes, against the checked-in list of
// SHA-256 hashes. When a change to the pictures is intended, rewrite the list
// with regenerate_style_hashes.sh and review the pictures this test leaves in
// the test output folder.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "leak_check.h"
#include "sha256.h"
#include "style_catalog.h"
#include "style_render.h"
#include "test_output.h"

namespace pnv::test {
namespace {

struct Size {
  LONG width;
  LONG height;
};
// Square and not, wide and tall, sides that are 2^k + 1 and that are not, and
// the smallest bitmaps.
constexpr Size kSizes[] = {{129, 129}, {130, 130}, {200, 77}, {77, 200}, {1, 1}, {3, 5}};
constexpr DWORD kColourTables[] = {0, 2};
// One large bitmap per style, with its defaults: large enough that the engine
// spreads its work over threads and takes its random draws ahead, so those
// paths are held to the same bytes. The odd width pads every row.
constexpr Size kLargeSize = {1537, 1400};
constexpr WORD kOtherSeed = 4242;

std::string case_key(uint16_t style, const Size& size, DWORD clr_used, const std::string& seed) {
  std::ostringstream key;
  key << style << ' ' << size.width << ' ' << size.height << ' ' << clr_used << ' ' << seed;
  return key.str();
}

std::map<std::string, std::string> read_list(const char* path) {
  std::map<std::string, std::string> list;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto cut = line.rfind(' ');
    list[line.substr(0, cut)] = line.substr(cut + 1);
  }
  return list;
}

// The parameter sets of a style: its defaults, and the defaults with another
// seed where the style takes one.
std::vector<std::pair<std::string, TXR_PARAMS>> parameter_sets(const texture::TxrStyleInfo& style) {
  std::vector<std::pair<std::string, TXR_PARAMS>> sets{{"default", default_params(style.number)}};
  for (const auto& word : style.words) {
    if (std::string(word.name) == "seed") {
      TXR_PARAMS p = default_params(style.number);
      p.w[word.index] = kOtherSeed;
      sets.emplace_back(std::to_string(kOtherSeed), p);
    }
  }
  return sets;
}

class StyleHashes : public LeakCheckedTest {};

TEST_F(StyleHashes, EveryStyleMatchesTheCheckedInList) {
  const bool regenerate = std::getenv("PNV_REGENERATE_STYLE_HASHES") != nullptr;
  const auto expected = read_list(PNV_TEXTURE_HASHES);
  if (!regenerate) {
    ASSERT_FALSE(expected.empty()) << "no hashes in " << PNV_TEXTURE_HASHES;
  }
  const auto pictures = test_output_dir("style_hashes");

  std::map<std::string, std::string> seen;
  for (const auto& style : texture::txr_style_catalog()) {
    for (const auto& [seed, params] : parameter_sets(style)) {
      for (const Size& size : kSizes) {
        for (DWORD clr_used : kColourTables) {
          const Rendered r = render(params, size.width, size.height, clr_used);
          const std::string key = case_key(style.number, size, clr_used, seed);
          ASSERT_EQ(r.result, 1) << key;
          const size_t offset = kHeaderBytes + 4 * clr_used;
          const size_t area = size_t{row_stride(size.width)} * size.height;
          ASSERT_EQ(r.block.size(), offset + area) << key;
          seen[key] = sha256_hex(r.block.data() + offset, area);
          if (seed == "default" && clr_used == 2 && size.width == 200) {
            write_ppm(pictures / (std::to_string(style.number) + "-" + style.name + ".ppm"), r.block.data() + offset,
                      size.width, size.height, row_stride(size.width));
          }
        }
      }
    }
  }

  for (const auto& style : texture::txr_style_catalog()) {
    const Rendered r = render(default_params(style.number), kLargeSize.width, kLargeSize.height);
    const std::string key = case_key(style.number, kLargeSize, 0, "default");
    ASSERT_EQ(r.result, 1) << key;
    const size_t area = size_t{row_stride(kLargeSize.width)} * kLargeSize.height;
    ASSERT_EQ(r.block.size(), kHeaderBytes + area) << key;
    seen[key] = sha256_hex(r.block.data() + kHeaderBytes, area);
  }

  if (regenerate) {
    std::ofstream out(PNV_TEXTURE_HASHES);
    out << "# SHA-256 of the pixel rows each style leaves, by style, width, height, colour-table entries and\n"
           "# seed (\"default\": every word at its catalogue default). Rewritten by regenerate_style_hashes.sh.\n";
    for (const auto& [key, hash] : seen) out << key << ' ' << hash << '\n';
    return;
  }
  for (const auto& [key, hash] : seen) {
    const auto it = expected.find(key);
    if (it == expected.end()) {
      ADD_FAILURE() << "no hash listed for " << key;
    } else {
      EXPECT_EQ(hash, it->second) << key;
    }
  }
  for (const auto& [key, hash] : expected) EXPECT_TRUE(seen.count(key)) << "listed but not rendered: " << key;
}

}  // namespace
}  // namespace pnv::test
