// Bitmap files from and for ImageMagick. Its BMP3 files (40-byte headers,
// uncompressed) at 1, 4, 8 and 24 bits load into the pixels ImageMagick
// itself decodes from them, and what DIB_SAVE writes ImageMagick reads back
// unchanged. Its other headers (its own default, OS/2) are refused. The
// files are made here from one odd-sized, asymmetric picture per depth.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "dib_test_support.h"
#include "imagemagick_support.h"

namespace {

constexpr int kWidth = 13;
constexpr int kHeight = 7;

using Rgb = std::array<BYTE, 3>;

struct Picture {
  const char* name;
  const char* type;  // ImageMagick's -type
  WORD want_bits;
  Rgb (*colour)(int x, int y);
};

// Two colours in a pattern with no symmetry.
Rgb two_colours(int x, int y) { return (x * x + 3 * y) % 5 < 2 ? Rgb{200, 30, 60} : Rgb{10, 120, 250}; }
// Eleven colours: more than two, at most sixteen.
Rgb eleven_colours(int x, int y) {
  const int i = (3 * x + y) % 11;
  return Rgb{static_cast<BYTE>(23 * i), static_cast<BYTE>(200 - 17 * i), static_cast<BYTE>(11 * i + 40)};
}
// Forty colours: more than sixteen.
Rgb forty_colours(int x, int y) {
  const int i = (x + kWidth * y) % 40;
  return Rgb{static_cast<BYTE>(6 * i), static_cast<BYTE>(255 - 5 * i), static_cast<BYTE>(37 * i % 256)};
}
// A different colour in every pixel.
Rgb every_pixel_its_own(int x, int y) {
  return Rgb{static_cast<BYTE>(20 * x + 5), static_cast<BYTE>(35 * y + 7), static_cast<BYTE>((7 * x + 13 * y) * 3)};
}

const Picture kPictures[] = {
    /* 0 */ {"bits1", "palette", 1, two_colours},
    /* 1 */ {"bits4", "palette", 4, eleven_colours},
    /* 2 */ {"bits8", "palette", 8, forty_colours},
    /* 3 */ {"bits24", "truecolor", 24, every_pixel_its_own},
};

std::string rgb_of(const Picture& picture) {
  std::string out;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb c = picture.colour(x, y);
      out.append(reinterpret_cast<const char*>(c.data()), c.size());
    }
  }
  return out;
}

using pnv::test::CommandResult;
using pnv::test::quoted;
CommandResult run(const std::string& command) { return pnv::test::run_command(command); }

class DibImageMagick : public pnv::test::DibFileTest {
 protected:
  void SetUp() override {
    DibFileTest::SetUp();
    const CommandResult version = run("convert -version");
    ASSERT_TRUE(version.status == 0 && version.out.find("ImageMagick") != std::string::npos)
        << "these tests need ImageMagick's convert on the PATH (make deps installs imagemagick); found: "
        << version.out.substr(0, 200);
  }

  // The host file of a DOS name on drive C, whatever case it was made in.
  std::filesystem::path host(const std::string& name) const {
    char path[1024];
    return PnvHostPathOf(("C:\\" + name).c_str(), path, sizeof path) != 0 ? std::filesystem::path(path)
                                                                          : root() / "c" / name;
  }

  // Makes c/<name> from the picture with convert's arguments before the
  // output format prefix (BMP3:, BMP:, BMP2:).
  void make_file(const Picture& picture, const std::string& options, const std::string& format,
                 const std::string& name) {
    put("c/source.rgb", rgb_of(picture));
    const std::string command = "convert -size " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                                " -depth 8 rgb:" + quoted(host("source.rgb")) + " " + options + " " + format + ":" +
                                quoted(host(name));
    ASSERT_EQ(run(command).status, 0) << command;
  }
  // ImageMagick's own reading of a file, as RGB triples, top row first.
  std::string decoded(const std::string& name) {
    const CommandResult rgb = run("convert " + quoted(host(name)) + " -depth 8 rgb:-");
    EXPECT_EQ(rgb.status, 0) << name;
    return rgb.out;
  }
  BITMAPINFOHEADER file_info(const std::string& name) {
    BITMAPINFOHEADER info{};
    const std::string bytes = host_bytes("c/" + name);
    if (bytes.size() >= 14 + sizeof info) std::memcpy(&info, bytes.data() + 14, sizeof info);
    return info;
  }
  WORD save(HGLOBAL dib, const char* dos_path) {
    const HFILE file = _lcreat(dos_path, 0);
    const WORD result = DIB_SAVE(file, dib);
    _lclose(file);
    return result;
  }
};

TEST_F(DibImageMagick, ItsFortyByteFilesLoadIntoThePixelsItDecodes) {
  for (const Picture& picture : kPictures) {
    // ImageMagick compresses 8-bit files unless told not to.
    make_file(picture, std::string("-type ") + picture.type + " -compress none", "BMP3", "in.bmp");
    const BITMAPINFOHEADER info = file_info("in.bmp");
    ASSERT_EQ(info.biSize, 40u) << picture.name;
    ASSERT_EQ(info.biBitCount, picture.want_bits) << picture.name << ": ImageMagick chose another depth";
    ASSERT_EQ(info.biCompression, 0u) << picture.name;
    const std::string theirs = decoded("in.bmp");
    ASSERT_EQ(theirs, rgb_of(picture)) << picture.name << ": ImageMagick changed the picture";

    WORD result = 0;
    const HGLOBAL dib = load("C:\\IN.BMP", 1, &result);
    ASSERT_EQ(result, 1) << picture.name;
    EXPECT_EQ(pnv::test::dib_to_rgb(dib), theirs) << picture.name;

    // And what we write from it, ImageMagick reads as the same picture.
    ASSERT_EQ(save(dib, "C:\\OUT.BMP"), 1) << picture.name;
    EXPECT_EQ(decoded("out.bmp"), theirs) << picture.name;
    GlobalFree(dib);
  }
}

TEST_F(DibImageMagick, ItReadsADibMadeHereAsItsPixelsShow) {
  // A new 4-bit DIB (biClrUsed left 0) with a table and pixels of our own.
  const HGLOBAL dib = DIB_CREATEDIB(kWidth, kHeight, 4);
  auto* data = static_cast<BYTE*>(GlobalLock(dib));
  for (int i = 0; i < 16; ++i) {
    const Rgb c = eleven_colours(i, 0);
    data[40 + 4 * i] = static_cast<BYTE>(c[2] ^ i);
    data[40 + 4 * i + 1] = c[1];
    data[40 + 4 * i + 2] = static_cast<BYTE>(c[0] + i);
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int index = (x * 5 + y * 3) % 16;
      BYTE& pixel = data[40 + 64 + 8 * y + x / 2];
      pixel = static_cast<BYTE>(x % 2 == 0 ? (pixel & 0x0F) | (index << 4) : (pixel & 0xF0) | index);
    }
  }
  GlobalUnlock(dib);
  ASSERT_EQ(save(dib, "C:\\MADE.BMP"), 1);
  EXPECT_EQ(decoded("made.bmp"), pnv::test::dib_to_rgb(dib));
  GlobalFree(dib);
}

TEST_F(DibImageMagick, ItsOtherHeadersAreRefused) {
  struct Case {
    const char* what;
    const char* format;
    const Picture& picture;
  };
  const Case cases[] = {
      /* 0 */ {"default header, palette", "BMP", kPictures[1]},
      /* 1 */ {"default header, true colour", "BMP", kPictures[3]},
      /* 2 */ {"OS/2 header, palette", "BMP2", kPictures[2]},
      /* 3 */ {"OS/2 header, true colour", "BMP2", kPictures[3]},
  };
  for (const Case& c : cases) {
    make_file(c.picture, std::string("-type ") + c.picture.type, c.format, "other.bmp");
    const DWORD header_size = file_info("other.bmp").biSize;
    EXPECT_NE(header_size, 40u) << c.what << ": not the header this case is about";
    WORD result = 2;
    const HGLOBAL dib = load("C:\\OTHER.BMP", 1, &result);
    EXPECT_EQ(result, 0) << c.what << " (header of " << header_size << " bytes)";
    EXPECT_EQ(dib, 0) << c.what;
  }
}

}  // namespace
