#include "host_state.h"

namespace pnv::host {

HostState& host() {
  static HostState state;
  return state;
}

// Two at a time are enough for the program: a caption and a message.
const char* host_text(UINT id) {
  static char buffers[2][256];
  static int next = 0;
  char* buffer = buffers[next];
  next = 1 - next;
  if (LoadString(host().instance, id, buffer, sizeof buffers[0]) <= 0) buffer[0] = '\0';
  return buffer;
}

}  // namespace pnv::host
