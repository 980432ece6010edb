#include "welcome_layout.h"

#include <algorithm>
#include <cstring>

#include "dibtypes.h"
#include "kernel.h"
#include "user.h"

namespace pnv::utl::screens {
namespace {

constexpr int kFrame = 4;  // the painted three-dimensional frame
constexpr int kGap = 8;
constexpr int kShadow = 3;  // the logo's shadow on colour displays
constexpr int kMissingPictureWidth = 200;
constexpr int kMissingPictureHeight = 150;
constexpr int kMissingLogoWidth = 250;
constexpr int kMissingLogoHeight = 100;
constexpr BYTE kQuality = 2;
constexpr BYTE kPitchAndFamily = 0x22;  // variable pitch, swiss
constexpr char kProductFace[] = "Arial";
constexpr char kProductStandIn[] = "AvantGarde Md BT";

HFONT make_font(int height, const char* face) {
  return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, kQuality, kPitchAndFamily, face);
}

int stock_font_height(int stock) {
  HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, GetStockObject(stock));
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  return tm.tmHeight;
}

bool face_is(HFONT font, const char* face) {
  HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, font);
  char used[LF_FACESIZE] = {};
  GetTextFace(dc, sizeof used, used);
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  return lstrcmpi(used, face) == 0;
}

int text_width(HFONT font, const std::string& text) {
  HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, font);
  const int width = LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  return width;
}

// The height the text takes word-wrapped at the width.
int wrapped_height(HFONT font, const std::string& text, int width) {
  if (text.empty()) return 0;
  HDC dc = GetDC(0);
  const HGDIOBJ old = SelectObject(dc, font);
  RECT r{0, 0, static_cast<INT16>(width), 0};
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(0, dc);
  return r.bottom - r.top;
}

// "Arial" at the height, or the stand-in face where the platform would give
// some other face for it.
HFONT product_font(int height) {
  HFONT font = make_font(height, kProductFace);
  if (font != 0 && !face_is(font, kProductFace)) {
    DeleteObject(font);
    font = make_font(height, kProductStandIn);
  }
  return font;
}

std::string load_string(HINSTANCE instance, WORD id) {
  char buffer[256];
  const int n = LoadString(instance, id, buffer, sizeof buffer);
  return std::string(buffer, static_cast<size_t>(std::max(n, 0)));
}

RECT rect_at(int x, int y, int w, int h) {
  return RECT{static_cast<INT16>(x), static_cast<INT16>(y), static_cast<INT16>(x + w), static_cast<INT16>(y + h)};
}

void picture_size(const WelcomeState& s, int& width, int& height) {
  width = kMissingPictureWidth;
  height = kMissingPictureHeight;
  if (s.picture == 0) return;
  const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(s.picture));
  if (header != nullptr && header->biWidth > 0 && header->biHeight != 0) {
    width = static_cast<int>(header->biWidth);
    height = static_cast<int>(header->biHeight < 0 ? -header->biHeight : header->biHeight);
  }
  GlobalUnlock(s.picture);
}

void load_pictures(WelcomeState& s) {
  const WLCDESCRIPTION& d = s.description;
  const HRSRC found = FindResource(d.instance, MAKEINTRESOURCE(welcome_picture_id(s)), RT_BITMAP);
  s.picture = found != 0 ? LoadResource(d.instance, found) : 0;
  s.logo = LoadBitmap(d.instance, MAKEINTRESOURCE(d.logo));
  BITMAP b{};
  if (s.logo != 0 && GetObject(s.logo, sizeof b, &b) != 0) {
    s.logo_width = b.bmWidth;
    s.logo_height = b.bmHeight;
  } else {
    s.logo_width = kMissingLogoWidth;
    s.logo_height = kMissingLogoHeight;
  }
}

void load_texts(WelcomeState& s) {
  const WLCDESCRIPTION& d = s.description;
  s.heading = load_string(d.instance, d.heading);
  s.logo_text = load_string(d.instance, d.logo_text);
  s.product = load_string(d.instance, d.product);
  s.text_block = join_strings(d.instance, d.text_first, d.text_count, "  ");
  s.small_print = join_strings(d.instance, d.small_first, d.small_count, " ");
}

}  // namespace

ColourClass classify_display(int num_colours, int raster_caps, int palette_size) {
  if (num_colours == -1 || num_colours >= 256) return ColourClass::kMany;
  if ((raster_caps & RC_PALETTE) != 0 && palette_size >= 256) return ColourClass::kMany;
  if (num_colours <= 2) return ColourClass::kTwo;
  return ColourClass::kSixteen;
}

std::string join_strings(HINSTANCE instance, WORD first, WORD count, const char* separator) {
  std::string joined;
  for (WORD i = 0; i < count; ++i) {
    const std::string piece = load_string(instance, static_cast<WORD>(first + i));
    if (i > 0 && !joined.empty() && joined.back() != '\n') joined += separator;
    joined += piece;
  }
  return joined;
}

WORD welcome_picture_id(const WelcomeState& s) {
  switch (s.colours) {
    case ColourClass::kTwo:
      return s.description.picture_2;
    case ColourClass::kSixteen:
      return s.description.picture_16;
    case ColourClass::kMany:
    default:
      return s.description.picture_256;
  }
}

void lay_out_welcome(WelcomeState& s) {
  HDC screen = GetDC(0);
  s.colours = classify_display(GetDeviceCaps(screen, NUMCOLORS), GetDeviceCaps(screen, RASTERCAPS),
                               GetDeviceCaps(screen, SIZEPALETTE));
  ReleaseDC(0, screen);
  load_pictures(s);
  load_texts(s);

  int picture_w = 0;
  int picture_h = 0;
  picture_size(s, picture_w, picture_h);
  const bool colour = s.colours != ColourClass::kTwo;
  const int logo_w = s.logo_width + (colour ? kShadow : 0);
  const int logo_h = s.logo_height + (colour ? kShadow : 0);

  s.product_font = product_font(picture_h / 6);
  if (s.product_font != 0 && text_width(s.product_font, s.product) > logo_w) {
    DeleteObject(s.product_font);
    s.product_font = product_font(picture_h / 8);
  }
  s.text_font = make_font(stock_font_height(SYSTEM_FONT), "MS Sans Serif");
  s.small_font = make_font(stock_font_height(ANSI_VAR_FONT) * 4 / 5, "Small Fonts");

  // The upper part: the picture on the left, the logo column on the right,
  // centred on the picture's height.
  const int heading_h = wrapped_height(s.text_font, s.heading.empty() ? std::string(" ") : s.heading, 10000);
  const int product_h = wrapped_height(s.product_font, s.product.empty() ? std::string(" ") : s.product, 10000);
  const int column_h = logo_h + kGap + heading_h + kGap / 2 + product_h;
  const int upper_h = std::max(picture_h, column_h);
  const int column_x = kFrame + picture_w + kGap;
  const int width = column_x + logo_w + kGap + kFrame;
  const int inner_w = width - 2 * (kFrame + kGap);

  WelcomeLayout& l = s.layout;
  l.picture = rect_at(kFrame, kFrame + (upper_h - picture_h) / 2, picture_w, picture_h);
  int y = kFrame + (upper_h - column_h) / 2;
  l.logo = rect_at(column_x, y, logo_w, logo_h);
  y += logo_h + kGap;
  l.heading = rect_at(column_x, y, logo_w, heading_h);
  y += heading_h + kGap / 2;
  l.product = rect_at(column_x, y, logo_w, product_h);

  y = kFrame + upper_h + kGap;
  const int text_h = wrapped_height(s.text_font, s.text_block, inner_w);
  l.text = rect_at(kFrame + kGap, y, inner_w, text_h);
  y += text_h + (text_h > 0 ? kGap / 2 : 0);
  const int small_h = wrapped_height(s.small_font, s.small_print, inner_w);
  l.small = rect_at(kFrame + kGap, y, inner_w, small_h);
  y += small_h + kGap / 2;
  l.width = static_cast<int16_t>(width);
  l.height = static_cast<int16_t>(y + kFrame);
}

}  // namespace pnv::utl::screens
