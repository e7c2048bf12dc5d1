/*
 * Gives the program event queues of its own on the toolkit's Wayland connection, so that it can
 * wait for answers without dispatching the toolkit's events. Requests made through a queue's
 * display wrapper have their answers delivered to that queue, where DispatchUntil reads and
 * dispatches them up to a deadline; Sync builds on it. A single seat, shared by the whole program,
 * is bound onto a separate queue that is emptied on each request for it.
 */
#include "private_queue.h"

#include <poll.h>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>
#include <QByteArray>
#include <QGuiApplication>

#include "window_system.h"

namespace calc::app::wayland {
namespace {

void Synced(void* data, wl_callback* callback, std::uint32_t) {
    *static_cast<bool*>(data) = true;
    // Once the answer has come the callback is gone, so Sync destroys it only after a timeout.
    wl_callback_destroy(callback);
}
constexpr wl_callback_listener kSyncListener{Synced};

struct Seat {
    wl_seat* seat = nullptr;
    wl_event_queue* unheard = nullptr;
};
// Lives as long as the program, as the toolkit's connection does.
Seat& TheSeat() {
    static Seat seat;
    return seat;
}

}  // namespace

void SharedSeat::Announced(wl_registry* registry, std::uint32_t name) {
    Seat& shared = TheSeat();
    wl_display* display = PrivateQueue::ToolkitDisplay();
    if (shared.seat != nullptr || display == nullptr) return;
    shared.unheard = wl_display_create_queue(display);
    if (shared.unheard == nullptr) return;
    // Bound through a wrapper of the registry, so that the seat's first events already go to
    // its own queue.
    auto* onQueue = static_cast<wl_registry*>(wl_proxy_create_wrapper(registry));
    if (onQueue == nullptr) return;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(onQueue), shared.unheard);
    shared.seat = static_cast<wl_seat*>(wl_registry_bind(onQueue, name, &wl_seat_interface, 1));
    // The seat took over the wrapper's queue when it was bound and keeps it without the wrapper.
    wl_proxy_wrapper_destroy(onQueue);
}

wl_seat* SharedSeat::Get() {
    Seat& shared = TheSeat();
    if (shared.seat != nullptr)
        wl_display_dispatch_queue_pending(PrivateQueue::ToolkitDisplay(), shared.unheard);
    return shared.seat;
}

wl_display* PrivateQueue::ToolkitDisplay() {
    if (!OnWayland()) return nullptr;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr) return nullptr;
    return static_cast<wl_display*>(
        native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
}

PrivateQueue::PrivateQueue(wl_display* display) : display_(display) {
    queue_ = wl_display_create_queue(display_);
    wrapper_ = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
    if (wrapper_ != nullptr && queue_ != nullptr)
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper_), queue_);
}

PrivateQueue::~PrivateQueue() {
    if (wrapper_ != nullptr) wl_proxy_wrapper_destroy(wrapper_);
    if (queue_ == nullptr) return;
    DispatchPending();
    wl_event_queue_destroy(queue_);
}

void PrivateQueue::DispatchPending() {
    wl_display_dispatch_queue_pending(display_, queue_);
}

bool PrivateQueue::DispatchUntil(const std::function<bool()>& done, Clock::time_point deadline) {
    // A negative result means the connection has failed, which ends the wait.
    while (wl_display_dispatch_queue_pending(display_, queue_) >= 0) {
        if (done()) return true;
        // Refused while events still wait in this queue: the next pass dispatches them first.
        if (wl_display_prepare_read_queue(display_, queue_) != 0) continue;
        // Requests still buffered must go out, or the wait would be for answers to questions never
        // sent.
        wl_display_flush(display_);
        // Rounds down: with 0.4 ms left this is 0, so poll is skipped and the loop repeats until
        // the deadline has passed.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd fd{wl_display_get_fd(display_), POLLIN, 0};
        if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
            // A prepared read must be either carried out or cancelled, or other threads reading
            // the connection would block.
            wl_display_cancel_read(display_);
            if (Clock::now() >= deadline) return done();
            continue;
        }
        if (wl_display_read_events(display_) < 0) return false;
    }
    return false;
}

bool PrivateQueue::Sync(std::chrono::milliseconds bound) {
    bool synced = false;
    wl_callback* callback = wl_display_sync(wrapper_);
    wl_callback_add_listener(callback, &kSyncListener, &synced);
    if (DispatchUntil([&] { return synced; }, Clock::now() + bound)) return true;
    // A late answer then finds no callback to report to.
    wl_callback_destroy(callback);
    return false;
}

}  // namespace calc::app::wayland
