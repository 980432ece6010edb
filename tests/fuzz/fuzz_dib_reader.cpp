// Any bytes as a bitmap file. Reading never crashes or strays outside a
// block, and the answers agree: the colour table block has the size the
// header implies, a header-only load and a full load agree, and a loaded DIB
// written out and read again comes back byte for byte. Nothing is left
// allocated or open.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dib.h"
#include "fuzz_machine_root.h"
#include "kernel.h"
#include "testsupport.h"

namespace {

constexpr const char* kInput = "C:\\FUZZ.BMP";
constexpr const char* kOutput = "C:\\FUZZOUT.BMP";

std::string g_host_input;

void setup_once() {
  if (g_host_input.empty()) g_host_input = pnv::fuzz::host_path_in_fresh_root(kInput);
}

void install(const uint8_t* data, size_t size) {
  FILE* f = std::fopen(g_host_input.c_str(), "wb");
  if (!f) abort();
  if (size && std::fwrite(data, 1, size, f) != size) abort();
  std::fclose(f);
}

std::vector<BYTE> bytes_of(HGLOBAL block) {
  std::vector<BYTE> out(GlobalSize(block));
  if (out.empty()) return out;
  const void* data = GlobalLock(block);
  if (!data) abort();
  std::memcpy(out.data(), data, out.size());
  GlobalUnlock(block);
  return out;
}

HGLOBAL load(const char* path, WORD pixels, WORD* result) {
  const HFILE file = _lopen(path, READ);
  if (file == HFILE_ERROR) abort();
  HGLOBAL dib = 0;
  *result = DIB_LOADFILE_BMP(file, &dib, pixels);
  _lclose(file);
  if ((*result == 0) != (dib == 0)) abort();
  return dib;
}

void check_info_reader() {
  const HFILE file = _lopen(kInput, READ);
  BITMAPFILEHEADER file_header{};
  BITMAPINFOHEADER info{};
  HGLOBAL palette = 0;
  if (DIB_READBMPINFOFROMFILE(file, 0, &file_header, &info, &palette)) {
    if (info.biSize != 40 || file_header.bfType != 19778) abort();
    if (GlobalSize(palette) != DIB_PALSIZE(&info)) abort();
    GlobalFree(palette);
  } else if (palette != 0) {
    abort();
  }
  _lclose(file);
}

// A full load agrees with the header-only one, and survives a round trip.
// Every header that loads has its table and pixels in the file after it, so
// the full load is taken whatever the header claims: its block is never
// larger than the input's bytes after the headers, plus one header.
void check_full_load(const std::vector<BYTE>& header_only, size_t input_size) {
  BITMAPINFOHEADER info;
  std::memcpy(&info, header_only.data(), sizeof info);
  const uint64_t whole = uint64_t{header_only.size()} + info.biSizeImage;
  const uint64_t after_headers = input_size > 54 ? input_size - 54 : 0;
  if (whole - 40 > after_headers) abort();
  WORD result = 0;
  const HGLOBAL dib = load(kInput, 1, &result);
  if (!result || GlobalSize(dib) != whole) abort();
  const std::vector<BYTE> loaded = bytes_of(dib);
  if (std::memcmp(loaded.data(), header_only.data(), header_only.size()) != 0) abort();

  const HFILE out = _lcreat(kOutput, 0);
  if (!DIB_SAVE(out, dib)) abort();
  _lclose(out);
  BITMAPFILEHEADER file_header;
  if (!DIB_GETFILEHEADER(&file_header, dib) || file_header.bfSize != 14 + whole) abort();
  const HGLOBAL again = load(kOutput, 1, &result);
  if (!result || bytes_of(again) != loaded) abort();
  GlobalFree(again);
  GlobalFree(dib);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setup_once();
  install(data, size);
  const DWORD handles = PnvGlobalHandleCount();
  const DWORD files = PnvOpenFileCount();

  check_info_reader();
  WORD result = 0;
  const HGLOBAL header_only = load(kInput, 0, &result);
  if (result) {
    const std::vector<BYTE> bytes = bytes_of(header_only);
    BITMAPINFOHEADER info{};
    if (!DIB_DIBINFO(header_only, &info) || bytes.size() != 40u + DIB_PALSIZE(&info)) abort();
    GlobalFree(header_only);
    check_full_load(bytes, size);
  }

  if (PnvGlobalHandleCount() != handles || PnvOpenFileCount() != files) abort();
  return 0;
}
