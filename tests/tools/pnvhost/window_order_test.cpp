// The order of the program's windows on the screen: the roll-up is an owned
// window of the main window, above it even when the main window is active,
// and below every dialog opened later, a dialog over a dialog too.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "image_io.h"
#include "program_runner.h"

namespace pnv::test {
namespace {

struct Box {
  uint32_t left = UINT32_MAX, top = UINT32_MAX, right = 0, bottom = 0;  // right and bottom exclusive
  bool empty() const { return left >= right || top >= bottom; }
  bool holds(uint32_t x, uint32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
};

bool same_pixel(const image_io::RgbImage& a, const image_io::RgbImage& b, uint32_t x, uint32_t y) {
  return a.at(x, y) == b.at(x, y);
}

// Where two screenshots of the same size differ: the box around it.
Box differing_box(const image_io::RgbImage& a, const image_io::RgbImage& b) {
  Box box;
  for (uint32_t y = 0; y < a.height; ++y)
    for (uint32_t x = 0; x < a.width; ++x)
      if (!same_pixel(a, b, x, y)) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

// The Status Bar dialog with the Format Definition dialog over it, once
// alone and once with the roll-up open, after a click on the workspace has
// made the main window the active one.
constexpr const char* kScript =
    "wait 3600\n"
    "shot plain\n"
    "key alt+e\n"
    "key f\n"
    "expect \"Status Bar\"\n"
    "key alt+s\n"
    "expect \"Format Definition\"\n"
    "shot dialogs\n"
    "key escape\n"
    "key escape\n"
    "key alt+t\n"
    "key r\n"
    "wait 100\n"
    "shot rollup\n"
    "click in \"Texture Studio - (Untitled)\" 400 400\n"
    "shot rollup-main-active\n"
    "key alt+e\n"
    "key f\n"
    "expect \"Status Bar\"\n"
    "key alt+s\n"
    "expect \"Format Definition\"\n"
    "shot rollup-dialogs\n"
    "key escape\n"
    "key escape\n";

TEST(PnvhostWindowOrderTest, TheRollupStaysAboveTheMainWindowAndBelowTheDialogsOpenedLater) {
  const std::filesystem::path dir = fresh_folder("window-order");
  const std::filesystem::path script = dir / "script.pnvs";
  std::ofstream(script) << kScript;
  const ProgramRun r = run_program(
      {}, PNVHOST_PROGRAM,
      {"--script", script.string(), "--shots", (dir / "shots").string(), "--root", (dir / "root").string()}, dir);
  ASSERT_EQ(r.status, 0) << r.err;
  auto shot = [&](const char* name) {
    auto image = image_io::read_png(dir / "shots" / (std::string(name) + ".png"));
    EXPECT_TRUE(image.has_value()) << name;
    return image.value_or(image_io::RgbImage{});
  };
  const auto plain = shot("plain"), dialogs = shot("dialogs"), rollup = shot("rollup");
  const auto rollup_main_active = shot("rollup-main-active"), rollup_dialogs = shot("rollup-dialogs");
  ASSERT_FALSE(plain.rgb.empty() || dialogs.rgb.empty() || rollup.rgb.empty() || rollup_main_active.rgb.empty() ||
               rollup_dialogs.rgb.empty());

  // Where the dialogs differ from the plain screen, they show; where the
  // roll-up differs from it, it shows. The two share part of the screen, or
  // the order would not show.
  const Box rollup_box = differing_box(plain, rollup);
  ASSERT_FALSE(rollup_box.empty());
  int dialog_over_rollup = 0, covered = 0, beside = 0, shown_beside = 0;
  for (uint32_t y = 0; y < plain.height; ++y) {
    for (uint32_t x = 0; x < plain.width; ++x) {
      if (!rollup_box.holds(x, y)) continue;
      if (!same_pixel(plain, dialogs, x, y)) {
        // A pixel of the dialogs over the roll-up: the dialogs look the same
        // with the roll-up behind them.
        ++dialog_over_rollup;
        if (!same_pixel(dialogs, rollup_dialogs, x, y)) ++covered;
      } else if (!same_pixel(plain, rollup, x, y)) {
        // A pixel of the roll-up beside the dialogs: the main window, active
        // since the click, does not cover it, nor do the dialogs. (The
        // roll-up's title shows inactive then, partly white as the
        // workspace.)
        ++beside;
        if (!same_pixel(plain, rollup_main_active, x, y) && same_pixel(rollup_main_active, rollup_dialogs, x, y))
          ++shown_beside;
      }
    }
  }
  ASSERT_GT(dialog_over_rollup, 0) << "the dialogs and the roll-up do not meet";
  EXPECT_EQ(covered, 0) << "pixels of the dialogs the roll-up covers";
  ASSERT_GT(beside, 0);
  EXPECT_GT(shown_beside, beside * 3 / 4) << "the roll-up is hidden behind the main window";
}

}  // namespace
}  // namespace pnv::test
