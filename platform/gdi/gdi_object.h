// The table of drawing objects and device contexts behind the 16-bit
// handles.
//
// Every kind derives from GdiObject and answers GetObject itself, so a new
// kind (the fonts) plugs in by deriving and registering; SelectObject and
// DeleteObject dispatch on kind() (see objects_select_api.cpp). Handles of all
// kinds, device contexts included, come from one table, so a handle of the
// wrong kind is recognised and refused instead of misread.
#pragma once

#include <memory>

#include "gdi.h"

namespace pnv::gdi {

enum class GdiKind { kPen = 1, kBrush, kFont, kBitmap, kPalette, kRegion, kDc };

class GdiObject {
 public:
  virtual ~GdiObject() = default;
  virtual GdiKind kind() const = 0;
  // GetObject: copies at most size bytes of the object's record into out
  // (out may be null to ask for the size); answers the bytes copied.
  virtual int get_object(int size, void* out) const = 0;

  bool is_stock() const { return m_stock; }
  void mark_stock() { m_stock = true; }
  // How many contexts hold it selected; a selected object is not deleted.
  int select_count() const { return m_select_count; }
  void add_selection() { ++m_select_count; }
  void drop_selection() {
    if (m_select_count > 0) --m_select_count;
  }

 private:
  bool m_stock = false;
  int m_select_count = 0;
};

// Registers an object and answers its new handle, 0 when the table is full.
HGDIOBJ add_object(std::unique_ptr<GdiObject> object);
// The object, or null when the handle names none.
GdiObject* find_object(HGDIOBJ handle);
// Drops the object from the table and destroys it.
bool remove_object(HGDIOBJ handle);
// Live objects, not counting stock objects.
DWORD live_object_count();

// The object when it exists and is of kind T::kKind.
template <typename T>
T* find_as(HGDIOBJ handle) {
  GdiObject* object = find_object(handle);
  return object != nullptr && object->kind() == T::kKind ? static_cast<T*>(object) : nullptr;
}

// Copies a record for GetObject: min(size, sizeof record) bytes.
int copy_record(const void* record, int record_size, int size, void* out);

// Stock fonts are made by the font code, which installs its maker when the
// library loads; GetStockObject asks it once per font index and keeps the
// result for the life of the process.
using StockFontMaker = std::unique_ptr<GdiObject> (*)(int stock_index);
void set_stock_font_maker(StockFontMaker maker);
StockFontMaker stock_font_maker();

}  // namespace pnv::gdi
