// Display and texture options of the common settings file.
#include "export_guard.h"
#include "inifiles.h"
#include "pnvutl40_ids.h"
#include "profile_reads.h"
#include "screen_colours.h"

using namespace pnv::utl::settings;

namespace {

INT16 config_flag(UINT key_id, INT16 default_value) {
  return read_flag(common_file(), IDS_INI_CONFIG_SECTION, key_id, default_value);
}

}  // namespace

extern "C" {

PNV_API INT16 INIGETBIGPALETTE(INT16) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return config_flag(IDS_INI_BIG_PALETTE, 0); });
}
PNV_API INT16 INIGETBIGTOOLBOX(INT16) noexcept {
  return pnv::guarded(0, [&]() -> INT16 { return config_flag(IDS_INI_BIG_TOOLBOX, 0); });
}
PNV_API INT16 INIGETFONTRASTERIZER(INT16) noexcept {
  return pnv::guarded(1, [&]() -> INT16 { return config_flag(IDS_INI_FONT_RASTERIZER, 1); });
}
PNV_API INT16 INIGETTTFOPTIMIZATION(INT16) noexcept {
  return pnv::guarded(1, [&]() -> INT16 { return config_flag(IDS_INI_TTF_OPTIMIZATION, 1); });
}

PNV_API INT16 INIGET3DLOOK(INT16) noexcept {
  return pnv::guarded(0, [&]() -> INT16 {
    const INT16 wanted = config_flag(IDS_INI_3D_LOOK, 1);
    return wanted && screen_shows_3d_look() ? 1 : 0;
  });
}

PNV_API UINT INIGETTEXTUREMAXSIZE(void) noexcept {
  return pnv::guarded(
      257, [&]() -> UINT { return read_int(common_file(), IDS_INI_CONFIG_SECTION, IDS_INI_TEXTURE_MAX_SIZE, 257); });
}

}  // extern "C"
