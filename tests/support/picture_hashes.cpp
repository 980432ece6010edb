#include "picture_hashes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "sha256.h"

namespace pnv::test {

namespace {

std::map<std::string, std::string> load_list(const std::filesystem::path& list) {
  // Names and hashes alternate, however the lines fall; '#' lines are comments.
  std::ifstream in(list);
  std::string text;
  std::string line;
  while (std::getline(in, line))
    if (line.empty() || line[0] != '#') text += line + '\n';
  std::map<std::string, std::string> hashes;
  std::istringstream words(text);
  std::string name;
  std::string hash;
  while (words >> name >> hash) hashes[name] = hash;
  return hashes;
}

}  // namespace

std::string screen_pixels_hash(const RECT& r) {
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  HDC screen = GetDC(0);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  std::vector<BYTE> pixels(static_cast<size_t>(PnvDibRowStride(static_cast<unsigned>(w), 24)) * static_cast<size_t>(h));
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(0, screen);
  return sha256_hex(pixels.data(), pixels.size());
}

void expect_listed_hash(const std::filesystem::path& list, const std::string& name, const std::string& hash,
                        const std::filesystem::path& picture) {
  if (std::getenv("PNV_UPDATE_HASHES") != nullptr) {
    std::printf("%s %s\n", name.c_str(), hash.c_str());
    return;
  }
  const auto hashes = load_list(list);
  const auto it = hashes.find(name);
  ASSERT_NE(it, hashes.end()) << name << " has no hash in " << list << "; it is " << hash << " (look at " << picture
                              << ")";
  EXPECT_EQ(hash, it->second) << name << " changed; look at " << picture;
}

}  // namespace pnv::test
