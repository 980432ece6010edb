// What the bitmap-file tests share: a fresh machine root per test, bitmap
// files built byte by byte, and DIB blocks read back as bytes or as RGB.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "../../platform/kernel/machine_root_fixture.h"
#include "dib.h"
#include "kernel.h"

namespace pnv::test {

// The fields a test usually sets; the rest of the header is 0.
struct InfoFields {
  LONG width = 0;
  LONG height = 0;
  WORD bits = 0;
  DWORD size_image = 0;
  DWORD colours_used = 0;
  DWORD header_size = 40;
};

inline BITMAPINFOHEADER info_header(const InfoFields& f) {
  BITMAPINFOHEADER info{};
  info.biSize = f.header_size;
  info.biWidth = f.width;
  info.biHeight = f.height;
  info.biPlanes = 1;
  info.biBitCount = f.bits;
  info.biSizeImage = f.size_image;
  info.biClrUsed = f.colours_used;
  return info;
}

template <class T>
void append_bytes(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A bitmap file: the 14-byte file header (bfOffBits as the writer would put
// it unless given), then the header, table and pixel bytes as they come.
inline std::string bmp_file(const BITMAPINFOHEADER& info, const std::string& table, const std::string& pixels,
                            DWORD off_bits = 0) {
  BITMAPFILEHEADER file{};
  file.bfType = 19778;
  file.bfOffBits = off_bits != 0 ? off_bits : static_cast<DWORD>(14 + sizeof info + table.size());
  file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size());
  std::string out;
  append_bytes(out, file);
  append_bytes(out, info);
  return out + table + pixels;
}

// n bytes of a pattern that repeats only every 251 bytes, so a shifted or
// dropped piece shows.
inline std::string pattern_bytes(size_t n, unsigned seed = 0) {
  std::string out(n, '\0');
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<char>((i * 7 + seed) % 251 + 1);
  return out;
}

inline std::vector<BYTE> block_bytes(HGLOBAL block) {
  std::vector<BYTE> out(GlobalSize(block));
  if (out.empty()) return out;
  const auto* data = static_cast<const BYTE*>(GlobalLock(block));
  if (!data) return {};
  std::memcpy(out.data(), data, out.size());
  GlobalUnlock(block);
  return out;
}

inline BITMAPINFOHEADER header_of(HGLOBAL block) {
  BITMAPINFOHEADER info{};
  const std::vector<BYTE> bytes = block_bytes(block);
  if (bytes.size() >= sizeof info) std::memcpy(&info, bytes.data(), sizeof info);
  return info;
}

// Pixels of a 1-, 4-, 8- or 24-bit DIB as RGB triples, top row first, the
// way image tools dump them.
inline std::string dib_to_rgb(HGLOBAL block) {
  const std::vector<BYTE> bytes = block_bytes(block);
  BITMAPINFOHEADER info{};
  std::memcpy(&info, bytes.data(), sizeof info);
  const BYTE* table = bytes.data() + info.biSize;
  const BYTE* pixels = table + DIB_PALSIZE(&info);
  const auto row = static_cast<size_t>(PnvDibRowStride(static_cast<unsigned long long>(info.biWidth), info.biBitCount));
  std::string out;
  for (LONG y = info.biHeight - 1; y >= 0; --y) {
    const BYTE* line = pixels + row * static_cast<size_t>(y);
    for (LONG x = 0; x < info.biWidth; ++x) {
      if (info.biBitCount == 24) {
        out += {static_cast<char>(line[3 * x + 2]), static_cast<char>(line[3 * x + 1]), static_cast<char>(line[3 * x])};
        continue;
      }
      const unsigned bits = info.biBitCount;
      const unsigned bit = static_cast<unsigned>(x) * bits;
      const unsigned index = (line[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
      const BYTE* quad = table + 4 * index;
      out += {static_cast<char>(quad[2]), static_cast<char>(quad[1]), static_cast<char>(quad[0])};
    }
  }
  return out;
}

class DibFileTest : public MachineRootTest {
 protected:
  // Loads a DOS file with DIB_LOADFILE_BMP; *result gets the answer.
  HGLOBAL load(const char* dos_path, WORD pixels, WORD* result) {
    HGLOBAL dib = 0xBEEF;
    const HFILE file = _lopen(dos_path, READ);
    EXPECT_NE(file, HFILE_ERROR) << dos_path;
    *result = DIB_LOADFILE_BMP(file, &dib, pixels);
    _lclose(file);
    return dib;
  }
  HGLOBAL load_bytes(const std::string& bytes, WORD pixels, WORD* result) {
    put("c/test.bmp", bytes);
    return load("C:\\TEST.BMP", pixels, result);
  }
};

}  // namespace pnv::test
