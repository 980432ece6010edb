#include "dialog_fixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "packed_dib.h"
#include "sha256.h"

namespace pnv::test {
namespace {

void put_word(std::vector<uint8_t>& b, int v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put_dword(std::vector<uint8_t>& b, DWORD v) {
  put_word(b, static_cast<int>(v & 0xFFFF));
  put_word(b, static_cast<int>(v >> 16));
}

void put_string(std::vector<uint8_t>& b, const std::string& s) {
  b.insert(b.end(), s.begin(), s.end());
  b.push_back(0);
}

}  // namespace

TemplateBuilder::TemplateBuilder(DWORD style, int x, int y, int cx, int cy, const std::string& caption, int point_size,
                                 const std::string& face) {
  if (point_size != 0) style |= DS_SETFONT;
  put_dword(m_header, style);
  m_header.push_back(0);  // item count, filled in by bytes()
  for (int v : {x, y, cx, cy}) put_word(m_header, v);
  m_header.push_back(0);  // no menu
  m_header.push_back(0);  // the dialog class
  put_string(m_header, caption);
  if (point_size != 0) {
    put_word(m_header, point_size);
    put_string(m_header, face);
  }
}

TemplateBuilder& TemplateBuilder::item(const std::string& class_name, const std::string& text, WORD id, DWORD style,
                                       int x, int y, int cx, int cy) {
  for (int v : {x, y, cx, cy, static_cast<int>(id)}) put_word(m_items, v);
  put_dword(m_items, style | WS_CHILD | WS_VISIBLE);
  put_string(m_items, class_name);
  put_string(m_items, text);
  m_items.push_back(0);  // no creation data
  ++m_count;
  return *this;
}

std::vector<uint8_t> TemplateBuilder::bytes() const {
  std::vector<uint8_t> all = m_header;
  all[4] = static_cast<uint8_t>(m_count);
  all.insert(all.end(), m_items.begin(), m_items.end());
  return all;
}

HGLOBAL TemplateBuilder::global() const {
  const std::vector<uint8_t> all = bytes();
  const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, all.size());
  if (void* p = GlobalLock(h)) {
    std::memcpy(p, all.data(), all.size());
    GlobalUnlock(h);
  }
  return h;
}

void InputScript::install() { PnvSetModalIdleHook(&InputScript::on_idle, this); }

BOOL InputScript::on_idle(void* self, HWND modal) {
  auto* script = static_cast<InputScript*>(self);
  if (script->m_steps.empty()) {
    // Nothing left to give: end the dialog rather than wait for ever.
    if (modal != 0) EndDialog(modal, -1000);
    return FALSE;
  }
  auto step = std::move(script->m_steps.front());
  script->m_steps.pop_front();
  step(modal);
  return TRUE;
}

POINT control_centre(HWND dialog, int id) {
  RECT r;
  GetWindowRect(GetDlgItem(dialog, id), &r);
  return POINT{static_cast<INT16>((r.left + r.right) / 2), static_cast<INT16>((r.top + r.bottom) / 2)};
}

std::string window_pixels_hash(HWND window) {
  RECT r;
  GetWindowRect(window, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  const HDC screen = GetDC(0);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  PackedDib dib(w, h, 24);
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), dib.bits(), dib.info(), DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(0, screen);
  return sha256_hex(dib.bits(), dib.pixel_bytes());
}

std::string listed_hash(const std::string& name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "screenshot_hashes.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string n, hash;
    if (line.empty() || line[0] == '#' || !(fields >> n >> hash)) continue;
    if (n == name) return hash;
  }
  return "";
}

}  // namespace pnv::test
