// Any bytes as a picture file named by a BITMAP, CURSOR or ICON statement
// (XPM text or a BMP file): the resource compiler either builds resources
// whose bitmaps are as long as their own headers say, or stops with one
// error at the statement. Built as two targets, one per kind of file, so
// that each has seeds of its own and the fuzzer's effort is split evenly.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "picture_resources.h"

namespace {

uint32_t word_at(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8);
}
uint32_t dword_at(const std::vector<uint8_t>& b, size_t at) { return word_at(b, at) | (word_at(b, at + 2) << 16); }

uint64_t stride_of(uint64_t width, uint32_t bits) { return (width * bits + 31) / 32 * 4; }

// A packed DIB at `at`: a 40-byte header, its colour table and rows of the
// size it gives, the whole running to the end of the resource. The image of
// a cursor or icon (with_mask) counts its colour rows and its one-bit AND
// mask together in the header's height.
void check_packed_dib(const std::vector<uint8_t>& data, size_t at, bool with_mask) {
  if (data.size() < at + 40 || dword_at(data, at) != 40) std::abort();
  const uint32_t width = dword_at(data, at + 4);
  const auto height = static_cast<int32_t>(dword_at(data, at + 8));
  const uint32_t bits = word_at(data, at + 14);
  const uint32_t used = dword_at(data, at + 32);
  const uint64_t table = bits <= 8 ? 4ull * (used ? used : 1u << bits) : 0;
  const uint64_t lines = static_cast<uint64_t>(height < 0 ? -int64_t{height} : height);
  uint64_t rows = stride_of(width, bits) * lines;
  if (with_mask) {
    if (lines % 2 != 0) std::abort();
    rows = (stride_of(width, bits) + stride_of(width, 1)) * (lines / 2);
  }
  if (dword_at(data, at + 20) != rows || data.size() - at != 40 + table + rows) std::abort();
}

void check(pnv::rc::PictureKind kind, const std::vector<pnv::rc::Resource>& made) {
  if (kind == pnv::rc::PictureKind::kBitmap) {
    if (made.size() != 1) std::abort();
    check_packed_dib(made[0].data, 0, false);
    return;
  }
  // A group directory of one image, and the image: a hot spot, then its DIB.
  if (made.size() != 2 || made[0].data.size() != 6 + 14) std::abort();
  if (dword_at(made[0].data, 6 + 8) != made[1].data.size()) std::abort();
  check_packed_dib(made[1].data, 4, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using pnv::rc::PictureKind;
  pnv::rc::PictureFile file{"fuzz." PNV_FUZZ_PICTURE_EXTENSION, "fuzz." PNV_FUZZ_PICTURE_EXTENSION,
                            std::vector<uint8_t>(data, data + size)};
  pnv::rc::Resource statement;
  statement.name = pnv::rc::ResourceId{{}, 1};
  statement.where = {"fuzz.rc", 1};
  for (PictureKind kind : {PictureKind::kBitmap, PictureKind::kCursor, PictureKind::kIcon}) {
    try {
      check(kind, pnv::rc::picture_resources(kind, statement, file, 2));
    } catch (const pnv::rc::CompileError& error) {
      if (error.where().line == 0 || error.message().empty()) std::abort();
    }
  }
  return 0;
}
