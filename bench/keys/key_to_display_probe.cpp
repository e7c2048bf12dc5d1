// Measures how long the calculator takes from a key to its display: presses and releases a key
// through the XTEST extension, as a keyboard would, and waits for the first damage (XDAMAGE) to
// the display's rectangle of the window: the display has been repainted. Runs a list of keys in
// turn, each once it has shown, so that every key changes the display.
//
// Usage: key_to_display_probe WINDOW X,Y,WIDTH,HEIGHT KEYSYM...
//   WINDOW  the calculator's X window; the rectangle is the display's, in the window
//   KEYSYM  a key's keysym in hexadecimal (0x31 for 1, 0xffab for the number pad's +)
// Prints one line per key: keysym=<hex> ms=<press to the first damage of the display>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kGiveUpMs = 5000;
// The pause before each key, longer than the 100 ms a typed key's twin on the keypad stays
// pressed, so that each key finds the window idle.
constexpr auto kPause = std::chrono::milliseconds(150);

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "key_to_display_probe: %s\n", message.c_str());
    std::exit(1);
}

template <typename T>
std::unique_ptr<T, decltype(&std::free)> Owned(T* reply) {
    return {reply, &std::free};
}

struct Rect {
    int x, y, width, height;
    bool Meets(const xcb_rectangle_t& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

xcb_keycode_t KeycodeOf(xcb_connection_t* c, xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto reply = Owned(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, static_cast<uint8_t>(count)), nullptr));
    if (!reply) Fail("no keyboard mapping");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply.get());
    const int perCode = reply->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        for (int i = 0; i < perCode; ++i) {
            // Only keys that type the keysym without a modifier.
            if (i == 0 && syms[code * perCode + i] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
        }
    }
    Fail("no key types keysym " + std::to_string(keysym));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) Fail("usage: key_to_display_probe WINDOW X,Y,WIDTH,HEIGHT KEYSYM...");
    const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    Rect display{};
    if (std::sscanf(argv[2], "%d,%d,%d,%d", &display.x, &display.y, &display.width,
                    &display.height) != 4)
        Fail("the rectangle is X,Y,WIDTH,HEIGHT");

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) Fail("cannot connect to the X server");
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(c, &xcb_damage_id);
    if (damageExtension == nullptr || !damageExtension->present) Fail("no DAMAGE extension");
    auto version =
        Owned(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    if (!version) Fail("DAMAGE does not answer");
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &xcb_test_id);
    if (xtest == nullptr || !xtest->present) Fail("no XTEST extension");

    std::vector<std::pair<xcb_keysym_t, xcb_keycode_t>> keys;
    for (int i = 3; i < argc; ++i) {
        const auto keysym = static_cast<xcb_keysym_t>(std::strtoul(argv[i], nullptr, 16));
        keys.emplace_back(keysym, KeycodeOf(c, keysym));
    }

    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(c);
    const uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;

    for (const auto& [keysym, keycode] : keys) {
        std::this_thread::sleep_for(kPause);
        // Whatever damage came before the key is not the key's.
        while (auto* event = xcb_poll_for_event(c))
            std::free(event);
        const auto start = Clock::now();
        xcb_test_fake_input(c, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c);
        bool shown = false;
        while (!shown) {
            const auto waited =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
            if (waited.count() > kGiveUpMs) Fail("the display did not change after a key");
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&fd, 1, 10);
            while (auto* event = xcb_poll_for_event(c)) {
                if ((event->response_type & 0x7f) == damageNotify) {
                    const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    if (display.Meets(notify->area)) shown = true;
                }
                std::free(event);
                if (shown) break;
            }
            if (xcb_connection_has_error(c)) Fail("the connection to the X server broke");
        }
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::printf("keysym=%x ms=%.3f\n", keysym, ms);
        std::fflush(stdout);
    }
    xcb_damage_destroy(c, damage);
    xcb_disconnect(c);
    return 0;
}
