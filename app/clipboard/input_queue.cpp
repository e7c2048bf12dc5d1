#include "input_queue.h"

#include <utility>

namespace calc::app {

void InputQueue::Run(Handler handler) {
    waiting_.push_back(std::move(handler));
    Drain();
}

void InputQueue::Release() {
    held_ = false;
    Drain();
}

void InputQueue::Drain() {
    // A handler that releases at once, or opens a nested event loop, lands here again: the loop
    // below goes on with what came meanwhile.
    if (draining_) return;
    draining_ = true;
    while (!held_ && !waiting_.empty()) {
        Handler handler = std::move(waiting_.front());
        waiting_.pop_front();
        handler();
    }
    draining_ = false;
}

}  // namespace calc::app
