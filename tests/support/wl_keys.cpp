// Types keys on a Wayland display as a physical keyboard does: through a virtual keyboard
// (zwp_virtual_keyboard_v1, which the wlroots compositors offer) that carries a real XKB keymap,
// made from a layout's names like the system's own, and sends the Linux input event codes of the
// keys that bear the wanted symbols. Programs that read a key's place from its code (the number
// pad, the digits under a layout that types other characters there) see what a keyboard sends,
// which tools that make up a keymap with one code for each symbol do not give them.
//
// Usage: wl_keys [--layout LAYOUT] KEY...
// KEY is an XKB keysym name (1, KP_Add, Return, dead_circumflex, a, ...), optionally after
// modifiers joined by + (ctrl+c, shift+6, alt+equal). A symbol is typed with the key that bears it,
// with Shift or AltGr added where its level needs them; Num Lock is on, as on most desktops.

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "virtual-keyboard-unstable-v1-client-protocol.h"

namespace {

// Linux input event codes of the modifier keys this tool presses.
constexpr uint32_t kLeftCtrl = 29;
constexpr uint32_t kLeftShift = 42;
constexpr uint32_t kLeftAlt = 56;
constexpr uint32_t kNumLock = 69;
constexpr uint32_t kRightAlt = 100;  // AltGr on the layouts that have a third level
// The main block and the number pad end with the pad's decimal key; the Enter and / of the pad, the
// keys of national layouts and the multimedia keys come after it.
constexpr uint32_t kLastMainKey = 83;
constexpr uint32_t kXkbOffset = 8;  // an XKB keycode is the event code plus 8
// Between two key events, as a quick typist; the receiving program sees them one by one.
constexpr auto kKeyDelay = std::chrono::milliseconds(20);

struct Globals {
    wl_seat* seat = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        globals->keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
constexpr wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

class Keyboard {
  public:
    Keyboard(wl_display* display, zwp_virtual_keyboard_v1* keyboard, xkb_keymap* keymap)
        : display_(display), keyboard_(keyboard), keymap_(keymap), state_(xkb_state_new(keymap)) {}
    ~Keyboard() { xkb_state_unref(state_); }
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Presses and releases the key, and tells the compositor the modifiers that follow.
    void Send(uint32_t code, bool down) {
        zwp_virtual_keyboard_v1_key(
            keyboard_, Now(), code,
            down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
        xkb_state_update_key(state_, code + kXkbOffset, down ? XKB_KEY_DOWN : XKB_KEY_UP);
        zwp_virtual_keyboard_v1_modifiers(
            keyboard_, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
            xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
            xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
        wl_display_roundtrip(display_);
        std::this_thread::sleep_for(kKeyDelay);
    }
    void Tap(uint32_t code) {
        Send(code, true);
        Send(code, false);
    }

    // The key that types `keysym` with the locks now on, and the modifier keys it needs besides
    // those asked for: a key of the main block or the number pad where one types it, as a typist
    // would press it, before the keys of the keymap's extra codes (one of which types $ without
    // Shift).
    std::optional<std::pair<uint32_t, std::vector<uint32_t>>> KeyFor(xkb_keysym_t keysym) const {
        const std::vector<std::vector<uint32_t>> levels{
            {}, {kLeftShift}, {kRightAlt}, {kLeftShift, kRightAlt}};
        const std::pair<uint32_t, uint32_t> blocks[] = {
            {1, kLastMainKey}, {kLastMainKey + 1, xkb_keymap_max_keycode(keymap_) - kXkbOffset}};
        for (const auto& [first, last] : blocks) {
            for (const auto& modifiers : levels) {
                if (const auto code = KeyAtLevel(keysym, modifiers, first, last))
                    return std::make_pair(*code, modifiers);
            }
        }
        return std::nullopt;
    }

  private:
    // The first key from `first` to `last` that types `keysym` with `modifiers` held.
    std::optional<uint32_t> KeyAtLevel(xkb_keysym_t keysym, const std::vector<uint32_t>& modifiers,
                                       uint32_t first, uint32_t last) const {
        xkb_state* trial = xkb_state_new(keymap_);
        xkb_state_update_mask(trial, 0, 0, xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
                              0, 0, 0);
        for (uint32_t modifier : modifiers)
            xkb_state_update_key(trial, modifier + kXkbOffset, XKB_KEY_DOWN);
        std::optional<uint32_t> found;
        for (uint32_t code = first; code <= last && !found; ++code) {
            if (xkb_state_key_get_one_sym(trial, code + kXkbOffset) == keysym) found = code;
        }
        xkb_state_unref(trial);
        return found;
    }

    static uint32_t Now() {
        using namespace std::chrono;
        return static_cast<uint32_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }

    wl_display* display_;
    zwp_virtual_keyboard_v1* keyboard_;
    xkb_keymap* keymap_;
    xkb_state* state_;
};

std::optional<uint32_t> ModifierKey(std::string_view name) {
    if (name == "ctrl") return kLeftCtrl;
    if (name == "shift") return kLeftShift;
    if (name == "alt") return kLeftAlt;
    return std::nullopt;
}

// Types one KEY argument; false when it names no modifier or symbol the layout has.
bool Type(Keyboard& keyboard, std::string_view argument) {
    std::vector<uint32_t> held;
    std::size_t plus;
    while ((plus = argument.find('+')) != std::string_view::npos && plus + 1 < argument.size()) {
        const auto modifier = ModifierKey(argument.substr(0, plus));
        if (!modifier) return false;
        held.push_back(*modifier);
        argument.remove_prefix(plus + 1);
    }
    const std::string name(argument);
    xkb_keysym_t keysym = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_NO_FLAGS);
    if (keysym == XKB_KEY_NoSymbol)
        keysym = xkb_keysym_from_name(name.c_str(), XKB_KEYSYM_CASE_INSENSITIVE);
    const auto key = keysym == XKB_KEY_NoSymbol ? std::nullopt : keyboard.KeyFor(keysym);
    if (!key) return false;
    for (uint32_t modifier : key->second)
        held.push_back(modifier);
    for (uint32_t modifier : held)
        keyboard.Send(modifier, true);
    keyboard.Tap(key->first);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        keyboard.Send(*it, false);
    return true;
}

// The keymap as text in a sealed memory file, as the compositor maps it.
int KeymapFile(xkb_keymap* keymap, uint32_t& size) {
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (text == nullptr) return -1;
    size = static_cast<uint32_t>(std::strlen(text) + 1);
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    const bool written = fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size);
    std::free(text);
    if (!written) {
        if (fd >= 0) close(fd);
        return -1;
    }
    return fd;
}

int Usage() {
    std::fputs("usage: wl_keys [--layout LAYOUT] KEY...\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string layout = "us";
    int first = 1;
    if (argc > 2 && std::string_view(argv[1]) == "--layout") {
        layout = argv[2];
        first = 3;
    }
    if (first >= argc) return Usage();

    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names{"evdev", "pc105", layout.c_str(), "", ""};
    xkb_keymap* keymap =
        context ? xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    if (keymap == nullptr) {
        std::fprintf(stderr, "wl_keys: no keymap for the layout %s\n", layout.c_str());
        return 1;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fputs("wl_keys: cannot connect to the Wayland display\n", stderr);
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.seat == nullptr || globals.keyboards == nullptr) {
        std::fputs("wl_keys: the compositor offers no seat or no virtual keyboard\n", stderr);
        return 1;
    }
    zwp_virtual_keyboard_v1* virtualKeyboard =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(globals.keyboards, globals.seat);
    uint32_t size = 0;
    const int fd = KeymapFile(keymap, size);
    if (fd < 0) {
        std::fputs("wl_keys: cannot write the keymap\n", stderr);
        return 1;
    }
    zwp_virtual_keyboard_v1_keymap(virtualKeyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, size);
    close(fd);

    int status = 0;
    {
        Keyboard keyboard(display, virtualKeyboard, keymap);
        keyboard.Tap(kNumLock);
        for (int i = first; i < argc; ++i) {
            if (!Type(keyboard, argv[i])) {
                std::fprintf(stderr, "wl_keys: %s is no key of the layout %s\n", argv[i],
                             layout.c_str());
                status = 1;
                break;
            }
        }
    }
    zwp_virtual_keyboard_v1_destroy(virtualKeyboard);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return status;
}
