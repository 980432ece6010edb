#include "font_freetype.h"

#include <mutex>

namespace pnv::gdi {

std::shared_ptr<FtLibrary> FtLibrary::shared() {
  static std::mutex mutex;
  static std::weak_ptr<FtLibrary> current;
  std::lock_guard lock(mutex);
  std::shared_ptr<FtLibrary> library = current.lock();
  if (library) return library;
  FT_Library raw = nullptr;
  if (FT_Init_FreeType(&raw) != 0) return nullptr;
  library.reset(new FtLibrary(raw));
  current = library;
  return library;
}

FtLibrary::~FtLibrary() { FT_Done_FreeType(m_library); }

std::unique_ptr<FtFace> FtFace::open(const std::string& path, long index) {
  std::shared_ptr<FtLibrary> library = FtLibrary::shared();
  if (!library) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library->get(), path.c_str(), index, &face) != 0) return nullptr;
  return std::unique_ptr<FtFace>(new FtFace(std::move(library), face));
}

FtFace::~FtFace() { FT_Done_Face(m_face); }

}  // namespace pnv::gdi
