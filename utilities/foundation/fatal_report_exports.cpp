// The fatal-condition report: one system-modal box whose caption carries the
// condition code, the reporting module and the line.
#include "fatal_report.h"

#include "export_guard.h"
#include "kernel.h"
#include "library_instance.h"
#include "pnvutl40_ids.h"
#include "user.h"

namespace pnv::utl {
namespace {

// Buffer sizes the texts are loaded with, terminator included.
constexpr int kCaptionFormatSize = 80;
constexpr int kBoxTextSize = 80;
constexpr int kProductNameSize = 32;
constexpr int kCaptionSize = 80;
constexpr int kModuleSize = 16;
// wsprintf writes at most this much, terminator included.
constexpr int kFormatOutputSize = 1024;

struct FatalTexts {
  char caption_format[kCaptionFormatSize] = "";
  char memory_text[kBoxTextSize] = "";
  char unexpected_text[kBoxTextSize] = "";
  char product_name[kProductNameSize] = "";
};

// Shared by every program that has the library loaded.
FatalTexts g_texts;

// Cut at 15 characters, extension dropped, upper-cased.
void module_label(const char* module, char (&label)[kModuleSize]) {
  lstrcpyn(label, module ? module : "", kModuleSize);
  for (char* c = label; *c != '\0'; ++c) {
    if (*c == '.') {
      *c = '\0';
      break;
    }
  }
  AnsiUpper(label);
}

}  // namespace

void load_fatal_report_texts() {
  const HINSTANCE instance = library_instance();
  LoadString(instance, IDS_FATAL_CAPTION, g_texts.caption_format, kCaptionFormatSize);
  LoadString(instance, IDS_FATAL_MEMORY, g_texts.memory_text, kBoxTextSize);
  LoadString(instance, IDS_FATAL_UNEXPECTED, g_texts.unexpected_text, kBoxTextSize);
  LoadString(instance, IDS_PRODUCT_NAME, g_texts.product_name, kProductNameSize);
}

void forget_fatal_report_texts() { g_texts = FatalTexts{}; }

}  // namespace pnv::utl

extern "C" PNV_API INT16 UIMSG_FATALERROR(INT16 condition, LPCSTR module, INT16 line, LPCSTR product,
                                          WORD memory) noexcept {
  return pnv::guarded(0, [&]() -> INT16 {
    using namespace pnv::utl;
    char label[kModuleSize];
    module_label(module, label);
    const char* product_name = product ? product : g_texts.product_name;

    // A host's product name may be of any length: format where everything
    // fits, then keep what the caption holds.
    char formatted[kFormatOutputSize];
    wsprintf(formatted, g_texts.caption_format, product_name, condition, static_cast<const char*>(label), line);
    char caption[kCaptionSize];
    lstrcpyn(caption, formatted, kCaptionSize);

    const char* text = memory != 0 ? g_texts.memory_text : g_texts.unexpected_text;
    MessageBeep(MB_ICONHAND);
    return MessageBox(0, text, caption, MB_SYSTEMMODAL | MB_ICONHAND);
  });
}
