// Pictures as BMP files, through the utilities library's DIB family.
#include "dib.h"
#include "dibtypes.h"
#include "host_dialogs.h"
#include "kernel_files.h"

namespace pnv::host {

namespace {

// A DIB whose header leaves the pixels' size to be worked out would be
// written without them: the size goes into the header first.
bool complete_image_size(HGLOBAL dib) {
  auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
  if (header == nullptr) return false;
  bool ok = header->biSize == sizeof(BITMAPINFOHEADER) && header->biWidth > 0;
  if (ok && header->biSizeImage == 0 && header->biCompression == BI_RGB) {
    const LONG rows = header->biHeight < 0 ? -header->biHeight : header->biHeight;
    header->biSizeImage =
        static_cast<DWORD>(PnvDibRowStride(header->biWidth, header->biBitCount)) * static_cast<DWORD>(rows);
  }
  GlobalUnlock(dib);
  return ok;
}

}  // namespace

HGLOBAL load_picture_file(const std::string& path) {
  OFSTRUCT record{};
  const HFILE file = OpenFile(path.c_str(), &record, OF_READ);
  if (file == HFILE_ERROR) return 0;
  HGLOBAL dib = 0;
  if (!DIB_LOADFILE_BMP(file, &dib, 1)) dib = 0;
  _lclose(file);
  return dib;
}

bool save_picture_file(const std::string& path, HGLOBAL dib) {
  if (dib == 0 || !complete_image_size(dib)) return false;
  OFSTRUCT record{};
  const HFILE file = OpenFile(path.c_str(), &record, OF_CREATE | OF_WRITE);
  if (file == HFILE_ERROR) return false;
  const bool saved = DIB_SAVE(file, dib) != 0;
  _lclose(file);
  // Half a picture is no picture: a file that could not be written whole goes.
  if (!saved) OpenFile(path.c_str(), &record, OF_DELETE);
  return saved;
}

}  // namespace pnv::host
