// The object kinds of this folder: pens, brushes, bitmaps, palettes and
// regions. Fonts live with the text code.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "gdi_object.h"
#include "raster_names.h"

namespace pnv::gdi {

class PenObject : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kPen;
  explicit PenObject(const LOGPEN& pen) : m_pen(pen) {}
  GdiKind kind() const override { return kKind; }
  int get_object(int size, void* out) const override;
  const LOGPEN& pen() const { return m_pen; }

 private:
  LOGPEN m_pen;
};

// A brush's 8 x 8 pattern: for hatched and pattern brushes, which cells
// take the foreground (hatch colour, or the bitmap's own pixels).
class BrushObject : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kBrush;
  explicit BrushObject(const LOGBRUSH& brush) : m_brush(brush) {}
  GdiKind kind() const override { return kKind; }
  int get_object(int size, void* out) const override;
  const LOGBRUSH& brush() const { return m_brush; }

  // Pattern brushes keep a copy of the bitmap's top-left 8 x 8 pixels and
  // whether it was monochrome (then drawn in text and background colours).
  void set_pattern(const std::array<Pixel, 64>& cells, bool monochrome) {
    m_pattern = cells;
    m_monochrome_pattern = monochrome;
  }
  const std::array<Pixel, 64>& pattern() const { return m_pattern; }
  bool monochrome_pattern() const { return m_monochrome_pattern; }

 private:
  LOGBRUSH m_brush;
  std::array<Pixel, 64> m_pattern{};
  bool m_monochrome_pattern = false;
};

class BitmapObject : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kBitmap;
  BitmapObject(int width, int height, int depth) : m_surface(width, height, depth) {}
  GdiKind kind() const override { return kKind; }
  int get_object(int size, void* out) const override;
  Surface& surface() { return m_surface; }
  const Surface& surface() const { return m_surface; }
  // The memory context it is selected into, 0 when none: a bitmap can be
  // selected into one context at a time.
  HDC owner() const { return m_owner; }
  void set_owner(HDC dc) { m_owner = dc; }

 private:
  Surface m_surface;
  HDC m_owner = 0;
};

class PaletteObject : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kPalette;
  explicit PaletteObject(std::vector<PALETTEENTRY> entries) : m_entries(std::move(entries)) {}
  GdiKind kind() const override { return kKind; }
  int get_object(int size, void* out) const override;
  std::vector<PALETTEENTRY>& entries() { return m_entries; }
  const std::vector<PALETTEENTRY>& entries() const { return m_entries; }
  // For each entry, the system-palette slot it was realised into.
  std::vector<uint8_t>& mapping() { return m_mapping; }
  const std::vector<uint8_t>& mapping() const { return m_mapping; }

 private:
  std::vector<PALETTEENTRY> m_entries;
  std::vector<uint8_t> m_mapping;
};

class RegionObject : public GdiObject {
 public:
  static constexpr GdiKind kKind = GdiKind::kRegion;
  explicit RegionObject(Region region) : m_region(std::move(region)) {}
  GdiKind kind() const override { return kKind; }
  int get_object(int size, void* out) const override { return 0; }
  Region& region() { return m_region; }

 private:
  Region m_region;
};

}  // namespace pnv::gdi
