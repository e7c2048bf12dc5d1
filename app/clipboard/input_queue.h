#pragma once

#include <deque>
#include <functional>

namespace calc::app {

// Keeps the window's input in order while a paste waits for the clipboard: a handler runs at once
// when nothing is held, else after the held one has been released, in the order it came.
class InputQueue {
  public:
    using Handler = std::function<void()>;

    void Run(Handler handler);
    // Called by a running handler that finishes later: what comes meanwhile waits for Release.
    void Hold() { held_ = true; }
    void Release();
    // True while input waits, or a handler holds: new input now would come after it.
    bool Busy() const { return held_ || !waiting_.empty(); }

  private:
    void Drain();

    std::deque<Handler> waiting_;
    bool held_ = false;
    bool draining_ = false;
};

}  // namespace calc::app
