// A clipboard owner for the tests, with the faults of real ones. It takes the CLIPBOARD (with
// --primary first, the PRIMARY selection that a middle click pastes) and then:
//   silent            never answers a request;
//   incr FILE         offers the text of FILE as UTF8_STRING and sends it in chunks (INCR);
//   incr-die N FILE   the same, but ends abruptly after N chunks, in the middle of the transfer;
//   offer TARGET=TEXT...  offers each text in its format (an atom name), sent whole.
// It prints "ready" once it owns the clipboard, "sent BYTES" after each chunk, and ends when
// another program takes the selection it owns.
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kChunk = 4000;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "clipboard_owner: %s\n", message.c_str());
    std::exit(2);
}

struct Options {
    bool answers = false;
    long dieAfter = -1;  // chunks; -1: never
    std::string text;
    std::vector<std::pair<std::string, std::string>> offers;  // format name, text
    std::string selection = "CLIPBOARD";
};

Options Parse(int argc, char** argv) {
    Options options;
    if (argc > 1 && std::string(argv[1]) == "--primary") {
        options.selection = "PRIMARY";
        --argc;
        ++argv;
    }
    const std::string mode = argc > 1 ? argv[1] : "";
    int file = 0;
    if (mode == "silent" && argc == 2) return options;
    if (mode == "offer" && argc > 2) {
        for (int i = 2; i < argc; ++i) {
            const std::string offer = argv[i];
            const auto equals = offer.rfind('=');
            if (equals == std::string::npos) Fail("an offer is TARGET=TEXT");
            options.offers.emplace_back(offer.substr(0, equals), offer.substr(equals + 1));
        }
        options.answers = true;
        return options;
    }
    if (mode == "incr" && argc == 3) file = 2;
    if (mode == "incr-die" && argc == 4) {
        options.dieAfter = std::strtol(argv[2], nullptr, 10);
        file = 3;
    }
    if (file == 0)
        Fail(
            "usage: clipboard_owner [--primary] silent | incr FILE | incr-die CHUNKS FILE | "
            "offer T=TEXT...");
    std::ifstream in(argv[file], std::ios::binary);
    if (!in) Fail(std::string("cannot read ") + argv[file]);
    options.text.assign(std::istreambuf_iterator<char>(in), {});
    options.answers = true;
    return options;
}

class Owner {
  public:
    explicit Owner(Options options) : options_(std::move(options)) {
        x_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x_)) Fail("cannot connect to the X server");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
        window_ = xcb_generate_id(x_);
        xcb_create_window(x_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        selection_ = Atom(options_.selection.c_str());
        targets_ = Atom("TARGETS");
        utf8_ = Atom("UTF8_STRING");
        incr_ = Atom("INCR");
        for (const auto& [name, text] : options_.offers)
            offered_.emplace_back(Atom(name.c_str()), text);
        xcb_set_selection_owner(x_, window_, selection_, XCB_CURRENT_TIME);
        const auto owner = Own(
            xcb_get_selection_owner_reply(x_, xcb_get_selection_owner(x_, selection_), nullptr));
        if (!owner || owner->owner != window_) Fail("did not get the " + options_.selection);
        Say("ready");
    }

    void Run() {
        while (auto* raw = xcb_wait_for_event(x_)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
            switch (event->response_type & 0x7F) {
                case XCB_SELECTION_CLEAR:
                    Say("cleared");
                    return;
                case XCB_SELECTION_REQUEST:
                    if (options_.answers)
                        Answer(*reinterpret_cast<xcb_selection_request_event_t*>(event.get()));
                    break;
                case XCB_PROPERTY_NOTIFY:
                    NextChunk(*reinterpret_cast<xcb_property_notify_event_t*>(event.get()));
                    break;
                default:
                    break;
            }
        }
    }

  private:
    template <typename Reply>
    static std::unique_ptr<Reply, decltype(&std::free)> Own(Reply* reply) {
        return {reply, &std::free};
    }

    static void Say(const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

    xcb_atom_t Atom(const char* name) {
        const auto reply = Own(xcb_intern_atom_reply(
            x_, xcb_intern_atom(x_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        if (!reply) Fail(std::string("no atom ") + name);
        return reply->atom;
    }

    void Answer(const xcb_selection_request_event_t& request) {
        xcb_atom_t property = request.property;
        const auto offer = std::find_if(offered_.begin(), offered_.end(),
                                        [&](const auto& o) { return o.first == request.target; });
        if (request.target == targets_) {
            std::vector<xcb_atom_t> targets{targets_};
            if (offered_.empty()) targets.push_back(utf8_);
            for (const auto& o : offered_)
                targets.push_back(o.first);
            xcb_change_property(x_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(targets.size()),
                                targets.data());
        } else if (offer != offered_.end()) {
            xcb_change_property(x_, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                offer->first, 8, static_cast<std::uint32_t>(offer->second.size()),
                                offer->second.data());
        } else if (request.target == utf8_ && offered_.empty() && requestor_ == 0) {
            // Chunks follow each time the requestor deletes the property.
            requestor_ = request.requestor;
            property_ = property;
            const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(x_, requestor_, XCB_CW_EVENT_MASK, &events);
            const auto size = static_cast<std::uint32_t>(options_.text.size());
            xcb_change_property(x_, XCB_PROP_MODE_REPLACE, requestor_, property_, incr_, 32, 1,
                                &size);
        } else {
            property = XCB_ATOM_NONE;
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = property;
        xcb_send_event(x_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        xcb_flush(x_);
    }

    void NextChunk(const xcb_property_notify_event_t& notify) {
        if (notify.window != requestor_ || notify.atom != property_ ||
            notify.state != XCB_PROPERTY_DELETE || finished_) {
            return;
        }
        const std::size_t size = std::min(kChunk, options_.text.size() - sent_);
        xcb_change_property(x_, XCB_PROP_MODE_REPLACE, requestor_, property_, utf8_, 8,
                            static_cast<std::uint32_t>(size), options_.text.data() + sent_);
        xcb_flush(x_);
        sent_ += size;
        finished_ = size == 0;
        Say("sent " + std::to_string(sent_));
        if (++chunks_ == options_.dieAfter) {
            Say("dying");
            // Gone without a word, as a program that crashes: the server closes the connection.
            _exit(0);
        }
    }

    Options options_;
    xcb_connection_t* x_ = nullptr;
    xcb_window_t window_ = 0;
    xcb_atom_t selection_ = 0, targets_ = 0, utf8_ = 0, incr_ = 0;
    std::vector<std::pair<xcb_atom_t, std::string>> offered_;
    xcb_window_t requestor_ = 0;
    xcb_atom_t property_ = 0;
    std::size_t sent_ = 0;
    long chunks_ = 0;
    bool finished_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    Owner owner(Parse(argc, argv));
    owner.Run();
    return 0;
}
