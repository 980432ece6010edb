#include "ctlclass_state.h"

#include "ctlclass.h"
#include "foundation/library_instance.h"
#include "kit_shared.h"
#include "pnvutl40_ids.h"

namespace pnv::utl::kit {

namespace {

ControlClassObjects g_objects;

constexpr std::array<WORD, kCheckMarkCount> kMarkIds = {
    IDB_CHECK_OFF, IDB_CHECK_ON,          IDB_CHECK_OFF_PRESSED, IDB_CHECK_ON_PRESSED, IDB_RADIO_OFF,
    IDB_RADIO_ON,  IDB_RADIO_OFF_PRESSED, IDB_RADIO_ON_PRESSED,  IDB_CHECK_MIXED,      IDB_CHECK_MIXED_PRESSED};

constexpr WORD kMeasuringDialog = 3420;
constexpr int kMeasuringText = 3421;

WNDPROC class_procedure(LPCSTR name) {
  WNDCLASS info{};
  return GetClassInfo(0, name, &info) ? info.lpfnWndProc : nullptr;
}

// The font's character cell height on the screen.
INT16 cell_height(HFONT font) {
  HDC screen = GetDC(0);
  if (screen == 0) return 0;
  HGDIOBJ old = font != 0 ? SelectObject(screen, font) : 0;
  TEXTMETRIC metrics{};
  const BOOL measured = GetTextMetrics(screen, &metrics);
  if (old != 0) SelectObject(screen, old);
  ReleaseDC(0, screen);
  return measured ? static_cast<INT16>(metrics.tmHeight) : 0;
}

// The height the dialog manager gives the 8-point "Helv" dialog font, read
// from a dialog of the library made for nothing else.
// The template is loaded here and given back afterwards, so that the last
// shut-down leaves no resource of the kit loaded.
HWND create_measuring_dialog() {
  const HINSTANCE instance = library_instance();
  const HRSRC found = FindResource(instance, MAKEINTRESOURCE(kMeasuringDialog), RT_DIALOG);
  const HGLOBAL loaded = found != 0 ? LoadResource(instance, found) : 0;
  const void* bytes = loaded != 0 ? LockResource(loaded) : nullptr;
  const HWND dialog = bytes != nullptr ? CreateDialogIndirect(instance, bytes, 0, CTLCLASS_DUMMYDLGPROC) : 0;
  if (bytes != nullptr) UnlockResource(loaded);
  if (loaded != 0) FreeResource(loaded);
  return dialog;
}

INT16 dialog_font_cell_height() {
  HWND dialog = create_measuring_dialog();
  HFONT font = 0;
  if (dialog != 0) font = static_cast<HFONT>(SendDlgItemMessage(dialog, kMeasuringText, WM_GETFONT, 0, 0));
  const INT16 height = cell_height(font);
  if (dialog != 0) DestroyWindow(dialog);
  return height;
}

void create_dialog_font() {
  DialogFont& f = g_objects.font;
  f.font = CreateFont(dialog_font_cell_height(), 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, PROOF_QUALITY, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
  f.owned = f.font != 0;
  if (f.font == 0) f.font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  f.height = cell_height(f.font);
}

HBRUSH nearest_brush(HDC screen, COLORREF colour) {
  return CreateSolidBrush(screen != 0 ? GetNearestColor(screen, colour) : colour);
}

void create_brushes() {
  HDC screen = GetDC(0);
  KitBrushes brushes;
  brushes.face = nearest_brush(screen, RGB(192, 192, 192));
  brushes.shadow = nearest_brush(screen, RGB(128, 128, 128));
  brushes.highlight = nearest_brush(screen, RGB(255, 255, 255));
  if (screen != 0) ReleaseDC(0, screen);
  set_kit_brushes(brushes);
}

void delete_object(HGDIOBJ& object) {
  if (object != 0) DeleteObject(object);
  object = 0;
}

}  // namespace

ControlClassObjects& control_class_objects() { return g_objects; }

HBITMAP check_mark(MarkKind kind, int state, bool pressed) {
  int index = 0;
  if (kind == MarkKind::kRadio) {
    index = 4 + (state != 0 ? 1 : 0) + (pressed ? 2 : 0);
  } else if (state == 2) {
    index = pressed ? 9 : 8;
  } else {
    index = (state != 0 ? 1 : 0) + (pressed ? 2 : 0);
  }
  return g_objects.marks[static_cast<size_t>(index)];
}

void create_control_class_objects() {
  PreviousProcs& p = g_objects.previous;
  p.group = class_procedure("Button");
  p.button = p.group;
  p.text = class_procedure("Static");
  p.combo = class_procedure("ComboBox");
  for (size_t i = 0; i < kMarkIds.size(); ++i)
    g_objects.marks[i] = LoadBitmap(library_instance(), MAKEINTRESOURCE(kMarkIds[i]));
  create_brushes();
  create_dialog_font();
}

void release_control_class_objects() {
  for (HBITMAP& mark : g_objects.marks) {
    HGDIOBJ object = mark;
    delete_object(object);
    mark = 0;
  }
  KitBrushes brushes = kit_brushes();
  HGDIOBJ face = brushes.face, shadow = brushes.shadow, highlight = brushes.highlight;
  delete_object(face);
  delete_object(shadow);
  delete_object(highlight);
  set_kit_brushes(KitBrushes{});
  DialogFont& f = g_objects.font;
  if (f.owned && f.font != 0) DeleteObject(f.font);
  f = DialogFont{};
  // The previous procedures stay: controls subclassed until now still hand
  // their messages on to them.
}

}  // namespace pnv::utl::kit
