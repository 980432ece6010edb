// The progress meter's message pump: what lets the program breathe during a
// long operation.
#pragma once

#include "meter_slots.h"

namespace pnv::utl::screens {

// Removes and dispatches every pending message of the task (the meters'
// dialog messages through the dialog manager), stopping early once the
// meter is cancellable and cancelled.
void pump_pending_messages(const MeterSlot& meter);

}  // namespace pnv::utl::screens
