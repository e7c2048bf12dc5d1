// A Wayland clipboard owner for the tests, with the faults of real ones. A compositor lets a client
// take the clipboard only with the serial of its own input, so it maps a small window, and when the
// compositor gives that window the keyboard it takes the clipboard (with --primary, the primary
// selection that a middle click pastes) offering plain text, then destroys the window, so that the
// focus goes back where it was. On each request it then:
//   text TEXT   sends TEXT and closes the pipe;
//   silent      never writes, and keeps the pipe open;
//   dribble     sends "12" and then a line end every 300 ms, never the end;
//   endless     sends "12" and then line ends as fast as they are read, never the end.
// It prints "ready" once the compositor knows it as the owner and its window is gone; "request
// MIME" for each request; and "cleared" when another program takes the selection, then ends.
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <wayland-client.h>

#include <sys/mman.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "primary-selection-unstable-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kDribbleEvery = std::chrono::milliseconds(300);
constexpr int kSide = 16;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "wayland_clipboard_owner: %s\n", message.c_str());
    std::exit(2);
}

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

enum class Mode { Text, Silent, Dribble, Endless };

// A pipe the owner was asked to fill, and what is left to write to it.
struct Transfer {
    int fd;
    std::string pending;
    Clock::time_point next;  // dribble: when the next byte goes
};

struct Owner {
    Mode mode = Mode::Text;
    std::string text;
    bool primary = false;

    wl_display* display = nullptr;
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    xdg_wm_base* shell = nullptr;
    wl_seat* seat = nullptr;
    wl_data_device_manager* dataManager = nullptr;
    zwp_primary_selection_device_manager_v1* primaryManager = nullptr;

    wl_surface* surface = nullptr;
    xdg_surface* shellSurface = nullptr;
    xdg_toplevel* toplevel = nullptr;
    wl_buffer* buffer = nullptr;
    wl_keyboard* keyboard = nullptr;
    bool owns = false;
    bool windowGone = false;
    std::vector<Transfer> transfers;

    void Request(int fd, const char* mime);
    void TakeSelection(std::uint32_t serial);
    void DestroyWindow();
    void Write();
};

const char* const kMimes[] = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "STRING",
                              "TEXT"};

void Owner::Request(int fd, const char* mime) {
    Say(std::string("request ") + mime);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    switch (mode) {
        case Mode::Text:
            transfers.push_back({fd, text, {}});
            break;
        case Mode::Silent:
            transfers.push_back({fd, "", {}});
            break;
        case Mode::Dribble:
            transfers.push_back({fd, "12", Clock::now() + kDribbleEvery});
            break;
        case Mode::Endless:
            transfers.push_back({fd, "12", {}});
            break;
    }
}

// Writes what each pipe can take now; a finished text closes its pipe, a reader that went away
// ends its transfer.
void Owner::Write() {
    for (auto it = transfers.begin(); it != transfers.end();) {
        Transfer& t = *it;
        if (mode == Mode::Dribble && t.pending.empty() && Clock::now() >= t.next) {
            t.pending = "\n";
            t.next = Clock::now() + kDribbleEvery;
        }
        if (mode == Mode::Endless && t.pending.empty()) t.pending.assign(4096, '\n');
        bool ended = false;
        if (!t.pending.empty()) {
            const ssize_t n = write(t.fd, t.pending.data(), t.pending.size());
            if (n > 0) t.pending.erase(0, static_cast<std::size_t>(n));
            if (n < 0 && errno != EAGAIN) ended = true;
        }
        if (mode == Mode::Text && t.pending.empty()) ended = true;
        if (ended) {
            close(t.fd);
            it = transfers.erase(it);
        } else {
            ++it;
        }
    }
}

void SourceSend(void* data, wl_data_source*, const char* mime, int fd) {
    static_cast<Owner*>(data)->Request(fd, mime);
}
void SourceCancelled(void*, wl_data_source*) {
    Say("cleared");
    std::exit(0);
}
void SourceTarget(void*, wl_data_source*, const char*) {}
void SourceDropPerformed(void*, wl_data_source*) {}
void SourceFinished(void*, wl_data_source*) {}
void SourceAction(void*, wl_data_source*, std::uint32_t) {}
const wl_data_source_listener kSourceListener = {
    SourceTarget, SourceSend, SourceCancelled, SourceDropPerformed, SourceFinished, SourceAction};

void PrimarySend(void* data, zwp_primary_selection_source_v1*, const char* mime, int fd) {
    static_cast<Owner*>(data)->Request(fd, mime);
}
void PrimaryCancelled(void*, zwp_primary_selection_source_v1*) {
    Say("cleared");
    std::exit(0);
}
const zwp_primary_selection_source_v1_listener kPrimaryListener = {PrimarySend, PrimaryCancelled};

void Owner::TakeSelection(std::uint32_t serial) {
    if (owns) return;
    owns = true;
    if (primary) {
        if (primaryManager == nullptr) Fail("the compositor has no primary selection");
        auto* source = zwp_primary_selection_device_manager_v1_create_source(primaryManager);
        for (const char* mime : kMimes)
            zwp_primary_selection_source_v1_offer(source, mime);
        zwp_primary_selection_source_v1_add_listener(source, &kPrimaryListener, this);
        auto* device = zwp_primary_selection_device_manager_v1_get_device(primaryManager, seat);
        zwp_primary_selection_device_v1_set_selection(device, source, serial);
    } else {
        auto* source = wl_data_device_manager_create_data_source(dataManager);
        for (const char* mime : kMimes)
            wl_data_source_offer(source, mime);
        wl_data_source_add_listener(source, &kSourceListener, this);
        auto* device = wl_data_device_manager_get_data_device(dataManager, seat);
        wl_data_device_set_selection(device, source, serial);
    }
}

void Owner::DestroyWindow() {
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(surface);
    wl_buffer_destroy(buffer);
    windowGone = true;
}

void KeyboardKeymap(void*, wl_keyboard*, std::uint32_t, int fd, std::uint32_t) {
    close(fd);
}
void KeyboardEnter(void* data, wl_keyboard*, std::uint32_t serial, wl_surface*, wl_array*) {
    static_cast<Owner*>(data)->TakeSelection(serial);
}
void KeyboardLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void KeyboardKey(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void KeyboardModifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
                       std::uint32_t, std::uint32_t) {}
void KeyboardRepeat(void*, wl_keyboard*, std::int32_t, std::int32_t) {}
const wl_keyboard_listener kKeyboardListener = {KeyboardKeymap, KeyboardEnter,     KeyboardLeave,
                                                KeyboardKey,    KeyboardModifiers, KeyboardRepeat};

void SeatCapabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
    auto* owner = static_cast<Owner*>(data);
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0 && owner->keyboard == nullptr) {
        owner->keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(owner->keyboard, &kKeyboardListener, owner);
    }
}
void SeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener = {SeatCapabilities, SeatName};

void ShellPing(void*, xdg_wm_base* shell, std::uint32_t serial) {
    xdg_wm_base_pong(shell, serial);
}
const xdg_wm_base_listener kShellListener = {ShellPing};

void SurfaceConfigure(void* data, xdg_surface* surface, std::uint32_t serial) {
    auto* owner = static_cast<Owner*>(data);
    xdg_surface_ack_configure(surface, serial);
    wl_surface_attach(owner->surface, owner->buffer, 0, 0);
    wl_surface_commit(owner->surface);
}
const xdg_surface_listener kSurfaceListener = {SurfaceConfigure};

void ToplevelConfigure(void*, xdg_toplevel*, std::int32_t, std::int32_t, wl_array*) {}
void ToplevelClose(void*, xdg_toplevel*) {}
void ToplevelBounds(void*, xdg_toplevel*, std::int32_t, std::int32_t) {}
void ToplevelCapabilities(void*, xdg_toplevel*, wl_array*) {}
const xdg_toplevel_listener kToplevelListener = {ToplevelConfigure, ToplevelClose, ToplevelBounds,
                                                 ToplevelCapabilities};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t) {
    auto* owner = static_cast<Owner*>(data);
    const auto bind = [&](const wl_interface* type, std::uint32_t version) {
        return wl_registry_bind(registry, name, type, version);
    };
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        owner->compositor = static_cast<wl_compositor*>(bind(&wl_compositor_interface, 1));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        owner->shm = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
    } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
        owner->shell = static_cast<xdg_wm_base*>(bind(&xdg_wm_base_interface, 1));
        xdg_wm_base_add_listener(owner->shell, &kShellListener, owner);
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && owner->seat == nullptr) {
        owner->seat = static_cast<wl_seat*>(bind(&wl_seat_interface, 1));
        wl_seat_add_listener(owner->seat, &kSeatListener, owner);
    } else if (std::strcmp(interface, wl_data_device_manager_interface.name) == 0) {
        owner->dataManager =
            static_cast<wl_data_device_manager*>(bind(&wl_data_device_manager_interface, 3));
    } else if (std::strcmp(interface, zwp_primary_selection_device_manager_v1_interface.name) ==
               0) {
        owner->primaryManager = static_cast<zwp_primary_selection_device_manager_v1*>(
            bind(&zwp_primary_selection_device_manager_v1_interface, 1));
    }
}
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

// A white square for the window, which the compositor maps only once it has content.
wl_buffer* WhiteBuffer(wl_shm* shm) {
    constexpr int kStride = kSide * 4;
    constexpr int kSize = kStride * kSide;
    const int fd = memfd_create("owner-window", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, kSize) != 0) Fail("no memory for the window");
    void* pixels = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) Fail("no memory for the window");
    std::memset(pixels, 0xff, kSize);
    munmap(pixels, kSize);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, kSize);
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, kSide, kSide, kStride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

Mode ParseMode(const std::string& name) {
    if (name == "text") return Mode::Text;
    if (name == "silent") return Mode::Silent;
    if (name == "dribble") return Mode::Dribble;
    if (name == "endless") return Mode::Endless;
    Fail("unknown mode " + name);
}

}  // namespace

int main(int argc, char** argv) {
    Owner owner;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "--primary") {
        owner.primary = true;
        args.erase(args.begin());
    }
    if (args.empty()) Fail("usage: wayland_clipboard_owner [--primary] MODE [TEXT]");
    owner.mode = ParseMode(args[0]);
    if (owner.mode == Mode::Text) {
        if (args.size() != 2) Fail("text needs its text");
        owner.text = args[1];
    }

    // A reader that stops reading closes its pipe, as real owners expect.
    std::signal(SIGPIPE, SIG_IGN);
    owner.display = wl_display_connect(nullptr);
    if (owner.display == nullptr) Fail("cannot connect to the compositor");
    wl_registry* registry = wl_display_get_registry(owner.display);
    wl_registry_add_listener(registry, &kRegistryListener, &owner);
    wl_display_roundtrip(owner.display);
    if (owner.compositor == nullptr || owner.shm == nullptr || owner.shell == nullptr ||
        owner.seat == nullptr || owner.dataManager == nullptr) {
        Fail("the compositor lacks a global the owner needs");
    }

    owner.buffer = WhiteBuffer(owner.shm);
    owner.surface = wl_compositor_create_surface(owner.compositor);
    owner.shellSurface = xdg_wm_base_get_xdg_surface(owner.shell, owner.surface);
    xdg_surface_add_listener(owner.shellSurface, &kSurfaceListener, &owner);
    owner.toplevel = xdg_surface_get_toplevel(owner.shellSurface);
    xdg_toplevel_add_listener(owner.toplevel, &kToplevelListener, &owner);
    xdg_toplevel_set_title(owner.toplevel, "clipboard owner");
    wl_surface_commit(owner.surface);

    while (!owner.owns) {
        if (wl_display_dispatch(owner.display) < 0) Fail("the compositor went away");
    }
    owner.DestroyWindow();
    // Once the compositor has answered, it has taken the selection and dropped the window.
    wl_display_roundtrip(owner.display);
    Say("ready");

    const int displayFd = wl_display_get_fd(owner.display);
    for (;;) {
        owner.Write();
        while (wl_display_prepare_read(owner.display) != 0)
            wl_display_dispatch_pending(owner.display);
        wl_display_flush(owner.display);
        std::vector<pollfd> fds{{displayFd, POLLIN, 0}};
        for (const Transfer& t : owner.transfers)
            if (!t.pending.empty() || owner.mode == Mode::Endless)
                fds.push_back({t.fd, POLLOUT, 0});
        const int timeout = owner.mode == Mode::Dribble && !owner.transfers.empty() ? 20 : -1;
        poll(fds.data(), fds.size(), timeout);
        if ((fds[0].revents & POLLIN) != 0) {
            if (wl_display_read_events(owner.display) != 0) Fail("the compositor went away");
        } else {
            wl_display_cancel_read(owner.display);
        }
        wl_display_dispatch_pending(owner.display);
    }
}
