// FreeType's library and faces with owners, so that a face outlives neither
// the library nor the fonts that draw with it.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace pnv::gdi {

class FtLibrary {
 public:
  // The process's one library; null when FreeType does not start.
  static std::shared_ptr<FtLibrary> shared();

  FtLibrary(const FtLibrary&) = delete;
  FtLibrary& operator=(const FtLibrary&) = delete;
  ~FtLibrary();

  FT_Library get() const { return m_library; }

 private:
  explicit FtLibrary(FT_Library library) : m_library(library) {}
  FT_Library m_library;
};

class FtFace {
 public:
  // Face index of a file (a .fon holds one face per strike); null when the
  // file is missing or not a font.
  static std::unique_ptr<FtFace> open(const std::string& path, long index);

  FtFace(const FtFace&) = delete;
  FtFace& operator=(const FtFace&) = delete;
  ~FtFace();

  FT_Face get() const { return m_face; }

 private:
  FtFace(std::shared_ptr<FtLibrary> library, FT_Face face) : m_library(std::move(library)), m_face(face) {}
  std::shared_ptr<FtLibrary> m_library;
  FT_Face m_face;
};

}  // namespace pnv::gdi
