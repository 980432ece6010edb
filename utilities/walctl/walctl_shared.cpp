#include "walctl_shared.h"

#include "foundation/library_instance.h"
#include "kernel_resources.h"
#include "pnvutl40_ids.h"

namespace pnv::utl::walctl {

WalctlShared& shared() {
  static WalctlShared state;
  return state;
}

void load_unit_names() {
  static constexpr UINT kFirstId[3] = {IDS_UNIT_PLURAL_BASE, IDS_UNIT_SINGULAR_BASE, IDS_UNIT_ABBREV_BASE};
  // Type 0 has no strings: its names stay empty.
  for (INT16 unit = 1; unit < kNamedUnitCount; ++unit) {
    for (int form = 0; form < 3; ++form) {
      char* name = shared().names[unit][form];
      if (LoadString(library_instance(), kFirstId[form] + static_cast<UINT>(unit), name, kUnitNameSize) <= 0)
        name[0] = '\0';
    }
  }
}

void forget_unit_state() { shared() = WalctlShared{}; }

const char* unit_name(INT16 unit, NameForm form) { return shared().names[unit][static_cast<int>(form)]; }

}  // namespace pnv::utl::walctl
