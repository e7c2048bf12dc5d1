// Makes an xdg-activation token on the Wayland display, as a launcher or a notification area
// does for the program it starts or brings forward, and prints it on standard output.
//
// A compositor grants a token only for a surface that has the keyboard focus, with the serial of
// an input event it sent to that surface. So the tool maps a small window of its own, gives the
// seat a keyboard where it has none (a virtual keyboard: a headless compositor has no input
// device), waits for the keyboard to enter the window, and asks for a token with that serial and
// that window. Its window goes when it ends; the token stays valid for the compositor's time.
// Every wait is bounded. Usage: wl_activation_token (WAYLAND_DISPLAY names the display)
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "xdg-activation-v1-client-protocol.h"
#include "xdg-shell-client-protocol.h"

namespace {

using Clock = std::chrono::steady_clock;
// How long the compositor has to show the window, focus it and answer.
constexpr std::chrono::seconds kWaitLimit{10};
constexpr int kSide = 32;

struct State {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    wl_seat* seat = nullptr;
    xdg_wm_base* wmBase = nullptr;
    xdg_activation_v1* activation = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
    wl_surface* surface = nullptr;
    wl_keyboard* keyboard = nullptr;
    bool configured = false;
    bool focused = false;
    std::uint32_t serial = 0;
    std::string token;
    bool tokenDone = false;
};

int Fail(const char* message) {
    std::fprintf(stderr, "wl_activation_token: %s\n", message);
    return 1;
}

// Dispatches the display's events until `done` holds; false when the display fails or the time
// runs out first.
bool DispatchUntil(wl_display* display, const std::function<bool()>& done) {
    const auto deadline = Clock::now() + kWaitLimit;
    while (!done()) {
        while (wl_display_prepare_read(display) != 0)
            wl_display_dispatch_pending(display);
        // The events already queued may have done it.
        if (done()) {
            wl_display_cancel_read(display);
            break;
        }
        wl_display_flush(display);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd fd{wl_display_get_fd(display), POLLIN, 0};
        if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) {
            wl_display_cancel_read(display);
            if (left.count() <= 0) return false;
            continue;
        }
        if (wl_display_read_events(display) != 0 || wl_display_dispatch_pending(display) < 0)
            return false;
    }
    return true;
}

// A shared-memory file of `size` bytes; -1 on failure.
int SharedFile(std::size_t size) {
    const int fd = memfd_create("wl_activation_token", MFD_CLOEXEC);
    if (fd >= 0 && ftruncate(fd, static_cast<off_t>(size)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// A plain grey square, so that the window maps.
wl_buffer* SquareBuffer(wl_shm* shm) {
    constexpr int stride = kSide * 4;
    constexpr std::size_t size = static_cast<std::size_t>(stride) * kSide;
    const int fd = SharedFile(size);
    if (fd < 0) return nullptr;
    void* pixels = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels != MAP_FAILED) {
        std::memset(pixels, 0x80, size);
        munmap(pixels, size);
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(size));
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, kSide, kSide, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

// A keyboard for the seat, with the default layout: the compositor sends the focused window the
// keyboard's entry, whose serial the token is asked with.
zwp_virtual_keyboard_v1* AddKeyboard(State& state) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_keymap* keymap =
        context ? xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS)
                : nullptr;
    char* text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    zwp_virtual_keyboard_v1* keyboard = nullptr;
    if (text) {
        const std::size_t size = std::strlen(text) + 1;
        const int fd = SharedFile(size);
        if (fd >= 0 && pwrite(fd, text, size, 0) == static_cast<ssize_t>(size)) {
            keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(state.keyboards,
                                                                               state.seat);
            zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                           static_cast<std::uint32_t>(size));
        }
        if (fd >= 0) close(fd);
    }
    std::free(text);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return keyboard;
}

void Ping(void*, xdg_wm_base* base, std::uint32_t serial) {
    xdg_wm_base_pong(base, serial);
}
const xdg_wm_base_listener kWmBaseListener{Ping};

void SurfaceConfigure(void* data, xdg_surface* surface, std::uint32_t serial) {
    xdg_surface_ack_configure(surface, serial);
    static_cast<State*>(data)->configured = true;
}
const xdg_surface_listener kSurfaceListener{SurfaceConfigure};

void ToplevelConfigure(void*, xdg_toplevel*, std::int32_t, std::int32_t, wl_array*) {}
void ToplevelClose(void*, xdg_toplevel*) {}
// The later versions' events do not come to the first versions bound here.
const xdg_toplevel_listener kToplevelListener{ToplevelConfigure, ToplevelClose, nullptr, nullptr};

void Keymap(void*, wl_keyboard*, std::uint32_t, std::int32_t fd, std::uint32_t) {
    close(fd);
}
void Enter(void* data, wl_keyboard*, std::uint32_t serial, wl_surface* surface, wl_array*) {
    auto& state = *static_cast<State*>(data);
    if (surface != state.surface) return;
    state.focused = true;
    state.serial = serial;
}
void Leave(void* data, wl_keyboard*, std::uint32_t, wl_surface*) {
    static_cast<State*>(data)->focused = false;
}
void Key(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void Modifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
               std::uint32_t) {}
const wl_keyboard_listener kKeyboardListener{Keymap, Enter, Leave, Key, Modifiers, nullptr};

void Capabilities(void* data, wl_seat* seat, std::uint32_t capabilities) {
    auto& state = *static_cast<State*>(data);
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !state.keyboard) {
        state.keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(state.keyboard, &kKeyboardListener, &state);
    }
}
void SeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener{Capabilities, SeatName};

void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t) {
    auto& state = *static_cast<State*>(data);
    const auto bind = [&](const wl_interface& type, std::uint32_t version) {
        return wl_registry_bind(registry, name, &type, version);
    };
    const std::string_view type(interface);
    if (type == wl_compositor_interface.name) {
        state.compositor = static_cast<wl_compositor*>(bind(wl_compositor_interface, 1));
    } else if (type == wl_shm_interface.name) {
        state.shm = static_cast<wl_shm*>(bind(wl_shm_interface, 1));
    } else if (type == wl_seat_interface.name && !state.seat) {
        state.seat = static_cast<wl_seat*>(bind(wl_seat_interface, 1));
        wl_seat_add_listener(state.seat, &kSeatListener, &state);
    } else if (type == xdg_wm_base_interface.name) {
        state.wmBase = static_cast<xdg_wm_base*>(bind(xdg_wm_base_interface, 1));
        xdg_wm_base_add_listener(state.wmBase, &kWmBaseListener, &state);
    } else if (type == xdg_activation_v1_interface.name) {
        state.activation = static_cast<xdg_activation_v1*>(bind(xdg_activation_v1_interface, 1));
    } else if (type == zwp_virtual_keyboard_manager_v1_interface.name) {
        state.keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            bind(zwp_virtual_keyboard_manager_v1_interface, 1));
    }
}
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener{Global, GlobalRemove};

void TokenDone(void* data, xdg_activation_token_v1*, const char* token) {
    auto& state = *static_cast<State*>(data);
    state.token = token;
    state.tokenDone = true;
}
const xdg_activation_token_v1_listener kTokenListener{TokenDone};

}  // namespace

int main(int argc, char**) {
    if (argc != 1) return Fail("usage: wl_activation_token");
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return Fail("cannot connect to the Wayland display");
    State state;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &state);
    // The globals, then the seat's capabilities.
    wl_display_roundtrip(display);
    wl_display_roundtrip(display);
    if (!state.compositor || !state.shm || !state.seat || !state.wmBase)
        return Fail("the compositor lacks a compositor, shared memory, a seat or xdg-shell");
    if (!state.activation) return Fail("the compositor does not offer xdg-activation-v1");

    state.surface = wl_compositor_create_surface(state.compositor);
    xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(state.wmBase, state.surface);
    xdg_surface_add_listener(shellSurface, &kSurfaceListener, &state);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
    xdg_toplevel_add_listener(toplevel, &kToplevelListener, &state);
    xdg_toplevel_set_title(toplevel, "wl_activation_token");
    xdg_toplevel_set_app_id(toplevel, "wl_activation_token");
    wl_surface_commit(state.surface);
    if (!DispatchUntil(display, [&] { return state.configured; }))
        return Fail("the window was never configured");
    wl_buffer* buffer = SquareBuffer(state.shm);
    if (!buffer) return Fail("no shared memory for the window");
    wl_surface_attach(state.surface, buffer, 0, 0);
    wl_surface_commit(state.surface);

    zwp_virtual_keyboard_v1* ownKeyboard = nullptr;
    if (!state.keyboard) {
        if (!state.keyboards) return Fail("the seat has no keyboard and none can be added");
        ownKeyboard = AddKeyboard(state);
        if (!ownKeyboard) return Fail("no keyboard layout to add a keyboard with");
    }
    if (!DispatchUntil(display, [&] { return state.focused; }))
        return Fail("the window did not get the keyboard focus");

    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(state.activation);
    xdg_activation_token_v1_add_listener(request, &kTokenListener, &state);
    xdg_activation_token_v1_set_serial(request, state.serial, state.seat);
    xdg_activation_token_v1_set_surface(request, state.surface);
    xdg_activation_token_v1_commit(request);
    if (!DispatchUntil(display, [&] { return state.tokenDone; }))
        return Fail("the compositor gave no token");
    std::printf("%s\n", state.token.c_str());

    xdg_activation_token_v1_destroy(request);
    if (ownKeyboard) zwp_virtual_keyboard_v1_destroy(ownKeyboard);
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(state.surface);
    wl_buffer_destroy(buffer);
    if (state.keyboard) wl_keyboard_destroy(state.keyboard);
    if (state.keyboards) zwp_virtual_keyboard_manager_v1_destroy(state.keyboards);
    xdg_activation_v1_destroy(state.activation);
    xdg_wm_base_destroy(state.wmBase);
    wl_seat_destroy(state.seat);
    wl_shm_destroy(state.shm);
    wl_compositor_destroy(state.compositor);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
