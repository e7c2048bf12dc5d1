#pragma once

#include <chrono>
#include <functional>

#include <cstdint>

struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_seat;

// An event queue of the program's own on the toolkit's connection to the compositor: the
// toolkit's thread reads the connection, and the events for this queue wait there until this code
// dispatches them. Every wait for the compositor is bounded.
namespace calc::app::wayland {

class PrivateQueue {
  public:
    using Clock = std::chrono::steady_clock;

    // The toolkit's connection to the compositor; null where the program does not run on Wayland.
    static wl_display* ToolkitDisplay();

    explicit PrivateQueue(wl_display* display);
    // Dispatches what waits in the queue first: the objects that its events made are let go with
    // it, instead of being left on a queue that no longer exists.
    ~PrivateQueue();
    PrivateQueue(const PrivateQueue&) = delete;
    PrivateQueue& operator=(const PrivateQueue&) = delete;

    bool Valid() const { return queue_ != nullptr && wrapper_ != nullptr; }
    wl_display* Display() const { return display_; }
    // The display, with the answers to requests made through it in this queue.
    wl_display* Wrapper() const { return wrapper_; }

    // Dispatches the events that have come, without waiting.
    void DispatchPending();
    // Dispatches events until `done` holds, waiting for the compositor until `deadline` at most;
    // false when it did not hold in time.
    bool DispatchUntil(const std::function<bool()>& done, Clock::time_point deadline);
    // Waits until the compositor has answered every request made before, `bound` at most; false
    // when it did not answer in time (its answer is then dispatched with a later wait).
    bool Sync(std::chrono::milliseconds bound);

  private:
    wl_display* display_;
    wl_event_queue* queue_ = nullptr;
    wl_display* wrapper_ = nullptr;
};

// The seat that the program names in its own requests (the serial of a token, a data device),
// bound once, from whichever of its registries announces it first. It hears nothing: its events
// wait on a queue of their own, which is emptied without a listener whenever the seat is asked for.
class SharedSeat {
  public:
    // A registry announces the seat of global `name`.
    static void Announced(wl_registry* registry, std::uint32_t name);
    // The seat; null until one has been announced.
    static wl_seat* Get();
};

}  // namespace calc::app::wayland
