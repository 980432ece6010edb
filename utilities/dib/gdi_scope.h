// Drawing objects and selections held for the length of one call: every
// context made is deleted, every selection undone and every object made and
// not handed back deleted, on every path out.
#pragma once

#include "gdi.h"

namespace pnv::utl::dib {

// A drawing object owned until released.
class GdiObject {
 public:
  explicit GdiObject(HGDIOBJ object = 0) : m_object(object) {}
  ~GdiObject() {
    if (m_object != 0) DeleteObject(m_object);
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  HGDIOBJ get() const { return m_object; }
  explicit operator bool() const { return m_object != 0; }
  HGDIOBJ release() {
    const HGDIOBJ object = m_object;
    m_object = 0;
    return object;
  }

 private:
  HGDIOBJ m_object;
};

// A context: the whole screen, or a memory context compatible with another.
class OwnDc {
 public:
  explicit OwnDc(HDC dc) : m_dc(dc) {}
  ~OwnDc() {
    if (m_dc != 0) DeleteDC(m_dc);
  }
  OwnDc(const OwnDc&) = delete;
  OwnDc& operator=(const OwnDc&) = delete;

  HDC get() const { return m_dc; }
  explicit operator bool() const { return m_dc != 0; }

 private:
  HDC m_dc;
};

class ScreenDc : public OwnDc {
 public:
  ScreenDc() : OwnDc(CreateDC("DISPLAY", nullptr, nullptr, nullptr)) {}
};

class MemoryDc : public OwnDc {
 public:
  explicit MemoryDc(HDC reference) : OwnDc(CreateCompatibleDC(reference)) {}
};

// A palette selected into a context and realised; the previous one comes
// back at the end. A null palette or context selects nothing.
class PaletteSelection {
 public:
  PaletteSelection(HDC dc, HPALETTE palette) : m_dc(dc) {
    if (dc == 0 || palette == 0) return;
    m_previous = SelectPalette(dc, palette, FALSE);
    if (m_previous != 0) RealizePalette(dc);
  }
  ~PaletteSelection() {
    if (m_previous != 0) SelectPalette(m_dc, m_previous, FALSE);
  }
  PaletteSelection(const PaletteSelection&) = delete;
  PaletteSelection& operator=(const PaletteSelection&) = delete;

 private:
  HDC m_dc;
  HPALETTE m_previous = 0;
};

// An object selected into a context; the previous one comes back at the end.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(dc != 0 && object != 0 ? SelectObject(dc, object) : 0) {}
  ~Selection() {
    if (m_previous != 0) SelectObject(m_dc, m_previous);
  }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

  explicit operator bool() const { return m_previous != 0; }

 private:
  HDC m_dc;
  HGDIOBJ m_previous;
};

// The record of a device bitmap; false for a handle that is not one (other
// objects answer GetObject too, with records of their own).
inline bool read_bitmap(HBITMAP bitmap, BITMAP& out) {
  BYTE first = 0;
  if (bitmap == 0 || GetBitmapBits(bitmap, 1, &first) != 1) return false;
  return GetObject(bitmap, sizeof out, &out) == static_cast<int>(sizeof out);
}

}  // namespace pnv::utl::dib
