// The hourglass the progress meter shows while it is open. The kit's
// animated wait cursor takes this over once the kit is in the library;
// until then the platform's wait cursor stands for it.
#pragma once

namespace pnv::utl::screens {

void set_wait_cursor();
void update_wait_cursor();
void reset_wait_cursor();

}  // namespace pnv::utl::screens
