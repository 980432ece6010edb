// PostScript printing options of the printer settings file.
#include "export_guard.h"
#include "foundation/library_instance.h"
#include "inifiles.h"
#include "kernel.h"
#include "pnvutl40_ids.h"
#include "profile_reads.h"

using namespace pnv::utl;
using namespace pnv::utl::settings;

namespace {

constexpr INT16 kUnlistedDriver = 99;

UINT printer_option(UINT key_id, INT16 default_value) {
  return read_int(printer_file(), IDS_INI_CONFIG_SECTION, key_id, default_value);
}

}  // namespace

extern "C" {

PNV_API UINT PRNINIGETPSCOMPLEXITYTHRESHOLD(INT16) noexcept {
  return pnv::guarded(1500, [&]() -> UINT { return printer_option(IDS_INI_PS_COMPLEXITY_THRESHOLD, 1500); });
}
PNV_API UINT PRNINIGETPSBITMAPFONTLIMIT(INT16) noexcept {
  return pnv::guarded(8, [&]() -> UINT { return printer_option(IDS_INI_PS_BITMAP_FONT_LIMIT, 8); });
}
PNV_API UINT PRNINIGETPSBITMAPFONTSIZETHRESHOLD(INT16) noexcept {
  return pnv::guarded(75, [&]() -> UINT { return printer_option(IDS_INI_PS_BITMAP_FONT_SIZE_THRESHOLD, 75); });
}
PNV_API UINT PRNINIGETPSOVERPRINTBLACKLIMIT(INT16) noexcept {
  return pnv::guarded(95, [&]() -> UINT { return printer_option(IDS_INI_PS_OVERPRINT_BLACK_LIMIT, 95); });
}
PNV_API UINT PRNINIGETWARNBADORIENTATION(INT16) noexcept {
  return pnv::guarded(1, [&]() -> UINT { return printer_option(IDS_INI_WARN_BAD_ORIENTATION, 1); });
}
PNV_API UINT PRNINIGETDUMPENTIREBITMAP(INT16) noexcept {
  return pnv::guarded(0, [&]() -> UINT { return printer_option(IDS_INI_DUMP_ENTIRE_BITMAP, 0); });
}

PNV_API UINT PRNINIGETENTRYPSDRIVERS(LPCSTR driver) noexcept {
  return pnv::guarded(kUnlistedDriver, [&]() -> UINT {
    const char* file = printer_file();
    return GetPrivateProfileInt(UtlLoadText1(IDS_INI_PS_DRIVERS_SECTION), driver, kUnlistedDriver, file);
  });
}

}  // extern "C"
