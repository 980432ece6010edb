#include "window_picture.h"

#include <gtest/gtest.h>

#include "display_input.h"
#include "picture_hashes.h"
#include "test_output.h"

namespace pnv::test {

namespace {

BOOL CALLBACK update_child(HWND child, LPARAM) {
  UpdateWindow(child);
  return TRUE;
}

}  // namespace

void update_children(HWND window) { EnumChildWindows(window, update_child, 0); }

void expect_window_picture(HWND window, std::string_view group, const std::filesystem::path& list,
                           const std::string& name) {
  UpdateWindow(window);
  update_children(window);
  RECT r;
  GetWindowRect(window, &r);
  const auto path = test_output_dir(group) / (name + ".png");
  EXPECT_TRUE(PnvDisplayScreenshotWindow(path.c_str(), window));
  expect_listed_hash(list, name, screen_pixels_hash(r), path);
}

}  // namespace pnv::test
