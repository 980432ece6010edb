// `pnvtxr render` and `pnvtxr styles` run in-process: argument errors, the
// engine's failure, and the bytes of what is written.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "cli.h"
#include "dibtypes.h"
#include "image_io.h"
#include "leak_check.h"
#include "style_catalog.h"
#include "test_output.h"

namespace pnv::tool {
namespace {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun run(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = run_cli(args, out, err);
  return {status, out.str(), err.str()};
}

std::filesystem::path out_path(const std::string& name) { return pnv::test::test_output_dir("pnvtxr") / name; }

std::vector<uint8_t> file_bytes(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

class RenderCommand : public pnv::test::LeakCheckedTest {};

TEST_F(RenderCommand, BadArgumentsExitWithTwoAndNameTheArgument) {
  const std::string png = out_path("never.png").string();
  struct Case {
    std::vector<std::string> args;
    const char* needle;
  };
  const Case cases[] = {
      /* 0 */ {{"render", "--size", "4x4", "-o", png}, "--style"},
      /* 1 */ {{"render", "--style", "0", "-o", png}, "--size"},
      /* 2 */ {{"render", "--style", "0", "--size", "4x4"}, "-o"},
      /* 3 */ {{"render", "--style", "0", "--size", "4x4", "--colour", "3", "-o", png}, "--colour"},
      /* 4 */ {{"render", "--style", "abc", "--size", "4x4", "-o", png}, "--style abc"},
      /* 5 */ {{"render", "--style", "65536", "--size", "4x4", "-o", png}, "--style 65536"},
      /* 6 */ {{"render", "--style", "0", "--size", "0x4", "-o", png}, "--size 0x4"},
      /* 7 */ {{"render", "--style", "0", "--size", "4", "-o", png}, "--size 4"},
      /* 8 */ {{"render", "--style", "0", "--size", "4x", "-o", png}, "--size 4x"},
      /* 9 */ {{"render", "--style", "0", "--size", "65535x65535", "-o", png}, "--size 65535x65535"},
      /* 10 */ {{"render", "--style", "0", "--size", "4x4", "--fill", "256", "-o", png}, "--fill 256"},
      /* 11 */ {{"render", "--style", "0", "--size", "4x4", "--fill", "-1", "-o", png}, "--fill -1"},
      /* 12 */ {{"render", "--style", "0", "--size", "4x4", "--clr-used", "x", "-o", png}, "--clr-used x"},
      /* 13 */ {{"render", "--style", "0", "--size", "4x4", "--word", "25=1", "-o", png}, "--word 25=1"},
      /* 14 */ {{"render", "--style", "0", "--size", "4x4", "--word", "3", "-o", png}, "--word 3"},
      /* 15 */ {{"render", "--style", "0", "--size", "4x4", "--word", "3=70000", "-o", png}, "--word 3=70000"},
      /* 16 */ {{"render", "--style", "0", "--size", "4x4", "--set", "nosuch=1", "-o", png}, "nosuch"},
      /* 17 */ {{"render", "--style", "0", "--size", "4x4", "--words", "13,1", "-o", png}, "--words"},
      /* 18 */ {{"render", "--style", "0", "--size", "4x4", "--words", "0,,1", "-o", png}, "--words 0,,1"},
      /* 19 */ {{"render", "--style", "0", "--size", "4x4", "--seed", "x", "-o", png}, "--seed x"},
      /* 20 */ {{"render", "--style", "0", "--size", "4x4", "-o", out_path("x.jpg").string()}, "x.jpg"},
      /* 21 */ {{"render", "--style", "0", "--size", "4x4", "--block", "-o", png}, "--block"},
      /* 22 */ {{"render", "--style", "0", "--size", "4x4", "--size", "5x5", "-o", png}, "--size"},
      /* 23 */ {{"render", "--style", "0", "--size", "4x4", "-o"}, "-o"},
      /* 24 */ {{"render", "--style", "0", "--size", "4x4", "--block=1", "-o", png}, "--block"},
      /* 25 */ {{"render", "--style=x", "--size", "4x4", "-o", png}, "--style x"},
      /* 26 */ {{"draw"}, "draw"},
      /* 27 */ {{"styles", "extra"}, "extra"},
      /* 28 */ {{"gallery"}, "gallery"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const CliRun r = run(cases[i].args);
    EXPECT_EQ(r.status, 2) << "case " << i;
    EXPECT_NE(r.err.find(cases[i].needle), std::string::npos) << "case " << i << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "case " << i << ": one line, got " << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists(png));
  EXPECT_EQ(run({}).status, 2);
}

TEST_F(RenderCommand, HelpAndVersionGoToStandardOutputAndSucceed) {
  const auto png = out_path("help.png");
  struct Case {
    std::vector<std::string> args;
    const char* needle;  // in standard output
  };
  const Case cases[] = {
      /* 0 */ {{"--help"}, "pnvtxr render --style N"},
      /* 1 */ {{"-h"}, "pnvtxr gallery DIR"},
      /* 2 */ {{"help"}, "pnvtxr styles"},
      /* 3 */ {{"render", "--help"}, "--clr-used N"},
      /* 4 */ {{"render", "-h"}, "--block"},
      // Help wins over everything else on the line, wrong or not.
      /* 5 */ {{"render", "--style", "0", "--bogus", "--help", "-o", png.string()}, "--fill BYTE"},
      /* 6 */ {{"styles", "--help"}, "usage: pnvtxr styles"},
      /* 7 */ {{"gallery", "--help"}, "usage: pnvtxr gallery DIR"},
      /* 8 */ {{"--version"}, "pnvtxr " PNVTXR_VERSION_TEXT},
      /* 9 */ {{"-V"}, "pnvtxr " PNVTXR_VERSION_TEXT},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const CliRun r = run(cases[i].args);
    EXPECT_EQ(r.status, 0) << "case " << i;
    EXPECT_EQ(r.err, "") << "case " << i;
    EXPECT_NE(r.out.find(cases[i].needle), std::string::npos) << "case " << i << ": " << r.out;
  }
  EXPECT_FALSE(std::filesystem::exists(png));
  EXPECT_EQ(run({"--version"}).out, std::string("pnvtxr ") + PNVTXR_VERSION_TEXT + "\n");
}

TEST_F(RenderCommand, EngineFailureExitsWithThreeAndWritesNothing) {
  const auto png = out_path("engine_failed.png");
  std::filesystem::remove(png);
  // 22 is not a style: the engine refuses it.
  const CliRun r = run({"render", "--style", "22", "--size", "6x4", "-o", png.string()});
  EXPECT_EQ(r.status, 3);
  EXPECT_NE(r.err.find("style 22"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_FALSE(std::filesystem::exists(png));
}

TEST_F(RenderCommand, MemoryAndFileFailuresExitWithOne) {
  PnvFaultArm(PNV_FAULT_ALLOC, 1, FALSE);
  const CliRun no_memory = run({"render", "--style", "0", "--size", "6x4", "-o", out_path("no_memory.png").string()});
  PnvFaultDisarm();
  EXPECT_EQ(no_memory.status, 1);
  EXPECT_NE(no_memory.err.find("allocate"), std::string::npos) << no_memory.err;

  const CliRun no_folder = run({"render", "--style", "0", "--size", "6x4", "-o", "/nonexistent-folder/a.png"});
  EXPECT_EQ(no_folder.status, 1);
  EXPECT_NE(no_folder.err.find("nonexistent-folder"), std::string::npos) << no_folder.err;
}

TEST_F(RenderCommand, FillIsEveryPixelByteBeforeTheCall) {
  // Style 0 leaves the pixels alone, so the file shows the fill itself.
  struct Case {
    const char* fill;
    uint8_t value;
  };
  const Case cases[] = {{nullptr, 0}, {"0", 0}, {"171", 171}, {"0xff", 255}};
  for (const Case& c : cases) {
    const auto png = out_path("fill.png");
    std::vector<std::string> args{"render", "--style", "0", "--size", "5x3", "-o", png.string()};
    if (c.fill) args.insert(args.end(), {"--fill", c.fill});
    ASSERT_EQ(run(args).status, 0);
    const auto image = pnv::image_io::read_png(png);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 5u);
    ASSERT_EQ(image->height, 3u);
    for (uint8_t byte : image->rgb) ASSERT_EQ(byte, c.value) << (c.fill ? c.fill : "default");
  }
}

TEST_F(RenderCommand, BlockFileIsTheHeaderColourTableAndPixelsAsTheEngineLeftThem) {
  struct Case {
    uint32_t width, height, clr_used;
  };
  const Case cases[] = {{5, 3, 0}, {5, 3, 2}, {1, 1, 7}, {8, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " clr " + std::to_string(c.clr_used));
    const auto bmp = out_path("block.bmp");
    ASSERT_EQ(run({"render", "--style", "0", "--size", std::to_string(c.width) + "x" + std::to_string(c.height),
                   "--clr-used", std::to_string(c.clr_used), "--fill", "0x5A", "--block", "-o", bmp.string()})
                  .status,
              0);
    const auto b = file_bytes(bmp);
    const auto stride = static_cast<uint32_t>(PnvDibRowStride(c.width, 24));
    const uint32_t pixels_at = 14 + 40 + 4 * c.clr_used;
    ASSERT_EQ(b.size(), pixels_at + stride * c.height);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), b.size());
    EXPECT_EQ(le32(b, 6), 0u);
    EXPECT_EQ(le32(b, 10), pixels_at);
    // The block's own header.
    EXPECT_EQ(le32(b, 14), 40u);
    EXPECT_EQ(le32(b, 18), c.width);
    EXPECT_EQ(le32(b, 22), c.height);
    EXPECT_EQ(b[26] | b[27] << 8, 1);
    EXPECT_EQ(b[28] | b[29] << 8, 24);
    EXPECT_EQ(le32(b, 30), 0u);
    EXPECT_EQ(le32(b, 46), c.clr_used);
    for (uint32_t i = 54; i < pixels_at; ++i) ASSERT_EQ(b[i], 0) << "colour table byte " << i;
    // The fill reaches the padding too: it is the whole pixel area.
    for (uint32_t i = pixels_at; i < b.size(); ++i) ASSERT_EQ(b[i], 0x5A) << "pixel byte " << i;
  }
}

TEST_F(RenderCommand, PngBmpAndBlockOfOneRenderShowTheSamePixels) {
  // Every style of the table, at an odd size; whatever the engine drew, the
  // three files must agree pixel for pixel.
  for (const auto& style : pnv::texture::txr_style_catalog()) {
    SCOPED_TRACE("style " + std::to_string(style.number));
    const std::vector<std::string> common{
        "render", "--style", std::to_string(style.number), "--size", "7x5", "--fill", "77", "--clr-used", "3"};
    auto with = [&](std::vector<std::string> extra) {
      auto args = common;
      args.insert(args.end(), extra.begin(), extra.end());
      return run(args).status;
    };
    const auto png = out_path("same.png"), bmp = out_path("same.bmp"), block = out_path("same_block.bmp");
    ASSERT_EQ(with({"-o", png.string()}), 0);
    ASSERT_EQ(with({"-o", bmp.string()}), 0);
    ASSERT_EQ(with({"--block", "-o", block.string()}), 0);
    const auto a = pnv::image_io::read_png(png);
    const auto b = pnv::image_io::read_bmp(bmp);
    const auto c = pnv::image_io::read_bmp(block);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->width, 7u);
    EXPECT_EQ(a->height, 5u);
    EXPECT_EQ(a->rgb, b->rgb);
    EXPECT_EQ(a->rgb, c->rgb);
    EXPECT_EQ(file_bytes(bmp).size(), 14u + 40u + 24u * 5u) << "plain BMP has no colour table";
  }
}

TEST_F(RenderCommand, EveryWayOfSettingAWordReachesTheEngine) {
  // The first style whose W[1] is its seed: --seed, --word, --set and
  // --words must give the same picture, and another seed another picture.
  const pnv::texture::TxrStyleInfo* style = nullptr;
  for (const auto& s : pnv::texture::txr_style_catalog())
    if (!style && !s.words.empty() && s.words[0].index == 1 && std::string(s.words[0].name) == "seed") style = &s;
  if (!style) GTEST_SKIP() << "no style of the table has a seed word yet";
  const std::string number = std::to_string(style->number);
  auto render = [&](std::vector<std::string> extra, const std::string& file) {
    std::vector<std::string> args{"render", "--style", number, "--size", "9x6", "-o", out_path(file).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(run(args).status, 0) << file;
    return pnv::image_io::read_png(out_path(file)).value_or(pnv::image_io::RgbImage{}).rgb;
  };
  const auto by_seed = render({"--seed", "4321"}, "seed_a.png");
  EXPECT_EQ(render({"--word", "1=4321"}, "seed_b.png"), by_seed);
  EXPECT_EQ(render({"--set", "seed=4321"}, "seed_c.png"), by_seed);
  EXPECT_EQ(render({"--words", number + ",4321"}, "seed_d.png"), by_seed);
  EXPECT_EQ(render({"--words", number + ",99", "--seed", "4321"}, "seed_e.png"), by_seed);
  EXPECT_EQ(render({"--seed", "99", "--set", "seed=4321"}, "seed_f.png"), by_seed);
  EXPECT_NE(render({"--seed", "4321", "--set", "seed=99"}, "seed_g.png"), by_seed);
  EXPECT_NE(render({}, "seed_h.png"), by_seed);
}

TEST_F(RenderCommand, StylesListsEveryStyleOfTheTableWithItsWords) {
  const CliRun r = run({"styles"});
  ASSERT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::string line;
  for (const auto& style : pnv::texture::txr_style_catalog()) {
    ASSERT_TRUE(std::getline(lines, line)) << "style " << style.number << " missing";
    EXPECT_NE(line.find(std::to_string(style.number) + "  " + style.name), std::string::npos) << line;
    for (const auto& word : style.words) {
      ASSERT_TRUE(std::getline(lines, line));
      EXPECT_NE(line.find("W[" + std::to_string(word.index) + "]"), std::string::npos) << line;
      EXPECT_NE(line.find(word.name), std::string::npos) << line;
      EXPECT_NE(line.find("default " + std::to_string(word.default_value)), std::string::npos) << line;
    }
  }
  EXPECT_FALSE(std::getline(lines, line)) << "unexpected: " << line;
}

}  // namespace
}  // namespace pnv::tool
