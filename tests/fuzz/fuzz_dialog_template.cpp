// Any bytes as a dialog template: the parser never reads outside them, a
// failure names an offset inside them, and a template it accepts, written
// out again in the same layout, gives the bytes it read and the same value.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "dialog_template.h"

namespace {

#ifndef PNV_FUZZ_CHECK_FAILED
#define PNV_FUZZ_CHECK_FAILED() __builtin_trap()
#endif

void check(bool condition) {
  if (!condition) PNV_FUZZ_CHECK_FAILED();
}

class Writer {
 public:
  void b(uint32_t v) { out.push_back(static_cast<uint8_t>(v)); }
  void w(uint32_t v) {
    b(v);
    b(v >> 8);
  }
  void s(const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    b(0);
  }
  void name(const pnv::user::TemplateName& n) {
    if (n.is_ordinal) {
      b(0xFF);
      w(n.ordinal);
    } else {
      s(n.text);
    }
  }
  std::vector<uint8_t> out;
};

// The layout of dialog_template.h, written from the value.
std::vector<uint8_t> write(const pnv::user::DialogTemplate& d) {
  Writer o;
  o.w(d.style);
  o.w(d.style >> 16);
  o.b(static_cast<uint32_t>(d.items.size()));
  for (int16_t v : {d.x, d.y, d.cx, d.cy}) o.w(static_cast<uint16_t>(v));
  if (d.has_menu)
    o.name(d.menu);
  else
    o.b(0);
  o.s(d.class_name);
  o.s(d.caption);
  if (d.has_font) {
    o.w(d.point_size);
    o.s(d.face_name);
  }
  for (const auto& item : d.items) {
    for (int16_t v : {item.x, item.y, item.cx, item.cy}) o.w(static_cast<uint16_t>(v));
    o.w(item.id);
    o.w(item.style);
    o.w(item.style >> 16);
    if (item.predefined != pnv::user::PredefinedClass::kNone)
      o.b(static_cast<uint8_t>(item.predefined));
    else
      o.s(item.class_name);
    o.name(item.text);
    o.b(static_cast<uint32_t>(item.creation_data.size()));
    o.out.insert(o.out.end(), item.creation_data.begin(), item.creation_data.end());
  }
  return o.out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input, so that a read past it is seen.
  const std::vector<uint8_t> bytes(data, data + size);
  const auto first = pnv::user::parse_dialog_template(bytes);
  if (!first.ok) {
    check(first.error_offset <= size && !first.error.empty());
    return 0;
  }
  check(first.value.has_font == ((first.value.style & 0x40) != 0));
  check(first.value.items.size() <= 255);
  const std::vector<uint8_t> again = write(first.value);
  // The layout has one way of writing each value, so what it read comes back
  // byte for byte (the input may go on after it).
  check(again.size() <= size && std::equal(again.begin(), again.end(), bytes.begin()));
  const auto second = pnv::user::parse_dialog_template(again);
  check(second.ok && second.value == first.value);
  return 0;
}
