// Any bytes as a preprocessed resource script: the compiler either gives
// C++ source or stops with one error naming a place; nothing else may come
// out of it (another exception would end the build tool without a word).
// The script lies in a folder with a picture, a bitmap file and a data file,
// so that statements naming files can reach the readers behind them.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "compiler.h"
#include "diagnostics.h"
#include "fuzz_scratch_folder.h"

namespace {

constexpr std::string_view kPicture =
    "/* XPM */\nstatic const char* art[] = {\n\"3 2 3 1 1 0\",\n\". c None\",\n\"# c #102030\",\n"
    "\"o c white\",\n\".#o\",\n\"o#.\"\n};\n";

// A 2 x 1 24-bit file: headers, then one row of two pixels and its padding.
constexpr unsigned char kBitmapFile[] = {'B', 'M', 62, 0, 0, 0, 0, 0,  0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0,
                                         0,   1,   0,  0, 0, 1, 0, 24, 0, 0, 0,  0, 0, 8, 0,  0, 0, 0, 0, 0, 0,
                                         0,   0,   0,  0, 0, 0, 0, 0,  0, 0, 0,  0, 1, 2, 3,  4, 5, 6, 0, 0};

void write(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) std::abort();
}

const pnv::rc::CompileOptions& options() {
  static const pnv::rc::CompileOptions made = [] {
    const std::filesystem::path& folder = pnv::fuzz::fresh_scratch_folder();
    write(folder / "art.xpm", kPicture);
    write(folder / "art.bmp", std::string_view(reinterpret_cast<const char*>(kBitmapFile), sizeof kBitmapFile));
    write(folder / "data.bin", std::string_view("\x01\x02\x03", 3));
    pnv::rc::CompileOptions o;
    o.file_name = (folder / "fuzz.rc").string();
    o.symbol = "fuzz_resources";
    o.include_dirs.push_back(folder.string());
    return o;
  }();
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const pnv::rc::CompileOutput out = pnv::rc::compile_script(text, options());
    if (out.cpp.find("fuzz_resources") == std::string::npos) std::abort();  // the hook is always emitted
  } catch (const pnv::rc::CompileError& error) {
    if (pnv::rc::format_error(error).find(": error: ") == std::string::npos) std::abort();
  }
  return 0;
}
