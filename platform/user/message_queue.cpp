#include "message_queue.h"

namespace pnv::user {

MessageQueue& this_queue() {
  thread_local MessageQueue queue;
  return queue;
}

void queue_input(const RawInput& input) {
  MessageQueue& q = this_queue();
  if (q.input.size() < kMaxPosted) q.input.push_back(input);
}

}  // namespace pnv::user
