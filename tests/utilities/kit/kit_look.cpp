#include "kit_look.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "kit_fixture.h"
#include "picture_hashes.h"
#include "test_output.h"

namespace pnv::test {

void expect_look(const char* name, const std::string& hash, const std::filesystem::path& picture) {
  expect_listed_hash(PNV_KIT_LOOK_HASHES, name, hash, picture);
}

void expect_screen_look(const char* name, const RECT& area) {
  const auto path = test_output_dir("kit") / (std::string(name) + ".png");
  EXPECT_TRUE(PnvDisplayScreenshotRect(path.c_str(), &area)) << path;
  const int w = area.right - area.left;
  const int h = area.bottom - area.top;
  MemoryCanvas canvas(w, h, RGB(0, 0, 0));
  HDC screen = GetDC(0);
  BitBlt(canvas.dc(), 0, 0, w, h, screen, area.left, area.top, SRCCOPY);
  ReleaseDC(0, screen);
  expect_look(name, canvas.hash(), path);
}

}  // namespace pnv::test
