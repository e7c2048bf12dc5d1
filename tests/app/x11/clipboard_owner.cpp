// A clipboard owner for the tests, with the faults of real ones. It takes the CLIPBOARD (with
// --primary first, the PRIMARY selection that a middle click pastes) and then:
//   silent            never answers a request;
//   incr FILE         offers the text of FILE as UTF8_STRING and sends it in chunks (INCR);
//   incr-die N FILE   the same, but ends abruptly after N chunks, in the middle of the transfer;
//   dribble           offers UTF8_STRING and sends "12" in chunks (INCR), then a line end a chunk,
//                     never the end;
//   endless-targets   sends its list of formats in chunks (INCR) that never end;
//   offer TARGET=TEXT...  offers each text in its format (an atom name), sent whole.
// With --chunk-ms N (before the mode) each chunk is sent N ms after the requestor asked for it;
// dribble and endless-targets wait 300 ms unless told otherwise.
// It prints "ready" once it owns the selection; for each request "request SELECTION TARGET
// time=T at=S", with the time the requestor named and the server's time when it came; "sent
// BYTES" after each chunk; and "cleared at=S" when another program takes the selection, then
// ends. Times are the X server's, in milliseconds.
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kChunk = 4000;
constexpr int kSlowChunkMs = 300;

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "clipboard_owner: %s\n", message.c_str());
    std::exit(2);
}

enum class Mode { Silent, Incr, Dribble, EndlessTargets, Offer };

struct Options {
    Mode mode = Mode::Silent;
    long dieAfter = -1;  // chunks; -1: never
    int chunkMs = -1;    // -1: the mode's own
    std::string text;
    std::vector<std::pair<std::string, std::string>> offers;  // format name, text
    std::string selection = "CLIPBOARD";
};

Options Parse(int argc, char** argv) {
    Options options;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "--primary") {
        options.selection = "PRIMARY";
        args.erase(args.begin());
    }
    if (args.size() > 1 && args.front() == "--chunk-ms") {
        options.chunkMs = static_cast<int>(std::strtol(args[1].c_str(), nullptr, 10));
        args.erase(args.begin(), args.begin() + 2);
    }
    const std::string mode = args.empty() ? "" : args.front();
    std::string file;
    if (mode == "silent" && args.size() == 1) return options;
    if (mode == "dribble" && args.size() == 1) {
        options.mode = Mode::Dribble;
    } else if (mode == "endless-targets" && args.size() == 1) {
        options.mode = Mode::EndlessTargets;
    } else if (mode == "offer" && args.size() > 1) {
        for (std::size_t i = 1; i < args.size(); ++i) {
            const auto equals = args[i].rfind('=');
            if (equals == std::string::npos) Fail("an offer is TARGET=TEXT");
            options.offers.emplace_back(args[i].substr(0, equals), args[i].substr(equals + 1));
        }
        options.mode = Mode::Offer;
    } else if (mode == "incr" && args.size() == 2) {
        options.mode = Mode::Incr;
        file = args[1];
    } else if (mode == "incr-die" && args.size() == 3) {
        options.mode = Mode::Incr;
        options.dieAfter = std::strtol(args[1].c_str(), nullptr, 10);
        file = args[2];
    } else {
        Fail(
            "usage: clipboard_owner [--primary] [--chunk-ms N] silent | incr FILE | "
            "incr-die CHUNKS FILE | dribble | endless-targets | offer T=TEXT...");
    }
    if (options.chunkMs < 0)
        options.chunkMs = options.mode == Mode::Dribble || options.mode == Mode::EndlessTargets
                              ? kSlowChunkMs
                              : 0;
    if (!file.empty()) {
        std::ifstream in(file, std::ios::binary);
        if (!in) Fail("cannot read " + file);
        options.text.assign(std::istreambuf_iterator<char>(in), {});
    }
    return options;
}

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

class Owner {
  public:
    explicit Owner(Options options) : options_(std::move(options)) {
        x_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x_)) Fail("cannot connect to the X server");
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
        window_ = xcb_generate_id(x_);
        // Its own property changes give it the server's time.
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(x_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        selection_ = Atom(options_.selection.c_str());
        targets_ = Atom("TARGETS");
        utf8_ = Atom("UTF8_STRING");
        incr_ = Atom("INCR");
        stamp_ = Atom("CLIPBOARD_OWNER_STAMP");
        for (const auto& [name, text] : options_.offers)
            offered_.emplace_back(Atom(name.c_str()), text);
        xcb_set_selection_owner(x_, window_, selection_, XCB_CURRENT_TIME);
        const auto owner = Own(
            xcb_get_selection_owner_reply(x_, xcb_get_selection_owner(x_, selection_), nullptr));
        if (!owner || owner->owner != window_) Fail("did not get the " + options_.selection);
        Say("ready");
    }

    void Run() {
        for (;;) {
            Event event = NextEvent();
            if (!event) {
                SendChunk();
                continue;
            }
            switch (event->response_type & 0x7F) {
                case XCB_SELECTION_CLEAR:
                    Say("cleared at=" + std::to_string(ServerTime()));
                    return;
                case XCB_SELECTION_REQUEST: {
                    const auto& request =
                        *reinterpret_cast<xcb_selection_request_event_t*>(event.get());
                    Say("request " + Name(request.selection) + " " + Name(request.target) +
                        " time=" + std::to_string(request.time) +
                        " at=" + std::to_string(ServerTime()));
                    if (options_.mode != Mode::Silent) Answer(request);
                    break;
                }
                case XCB_PROPERTY_NOTIFY:
                    ChunkAsked(*reinterpret_cast<xcb_property_notify_event_t*>(event.get()));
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

    std::string Name(xcb_atom_t atom) {
        const auto reply = Own(xcb_get_atom_name_reply(x_, xcb_get_atom_name(x_, atom), nullptr));
        if (!reply) return std::to_string(atom);
        return {xcb_get_atom_name_name(reply.get()),
                static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get()))};
    }

    // The next event; null when a chunk is due first.
    Event NextEvent() {
        if (!pending_.empty()) {
            Event event = std::move(pending_.front());
            pending_.pop_front();
            return event;
        }
        for (;;) {
            if (auto* raw = xcb_poll_for_event(x_)) return {raw, &std::free};
            if (xcb_connection_has_error(x_)) Fail("the X connection broke");
            int timeout = -1;
            if (due_) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(*due_ - Clock::now())
                        .count();
                if (left <= 0) return {nullptr, &std::free};
                timeout = static_cast<int>(left);
            }
            pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
            poll(&fd, 1, timeout);
        }
    }

    // The server's time now: that of an empty change of a property of the owner's own window.
    xcb_timestamp_t ServerTime() {
        xcb_change_property(x_, XCB_PROP_MODE_APPEND, window_, stamp_, XCB_ATOM_STRING, 8, 0,
                            nullptr);
        xcb_flush(x_);
        while (auto* raw = xcb_wait_for_event(x_)) {
            Event event(raw, &std::free);
            if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
                if (notify->window == window_ && notify->atom == stamp_) return notify->time;
            }
            pending_.push_back(std::move(event));
        }
        Fail("the X connection broke");
    }

    void Answer(const xcb_selection_request_event_t& request) {
        xcb_atom_t property = request.property;
        const auto offer = std::find_if(offered_.begin(), offered_.end(),
                                        [&](const auto& o) { return o.first == request.target; });
        if (request.target == targets_ && options_.mode == Mode::EndlessTargets) {
            if (requestor_ == 0) StartChunks(request, XCB_ATOM_ATOM);
        } else if (request.target == targets_) {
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
            StartChunks(request, utf8_);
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

    // Announces a value in chunks of the given type; each follows when the requestor deletes the
    // property.
    void StartChunks(const xcb_selection_request_event_t& request, xcb_atom_t type) {
        requestor_ = request.requestor;
        property_ = request.property;
        chunkType_ = type;
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(x_, requestor_, XCB_CW_EVENT_MASK, &events);
        const auto size = static_cast<std::uint32_t>(options_.text.size());
        xcb_change_property(x_, XCB_PROP_MODE_REPLACE, requestor_, property_, incr_, 32, 1, &size);
    }

    void ChunkAsked(const xcb_property_notify_event_t& notify) {
        if (notify.window != requestor_ || notify.atom != property_ ||
            notify.state != XCB_PROPERTY_DELETE || finished_) {
            return;
        }
        due_ = Clock::now() + std::chrono::milliseconds(options_.chunkMs);
    }

    std::string NextChunk() const {
        switch (options_.mode) {
            case Mode::Dribble:
                return sent_ == 0 ? "12" : "\n";
            case Mode::EndlessTargets: {
                const std::vector<xcb_atom_t> list(16, utf8_);
                return {reinterpret_cast<const char*>(list.data()),
                        list.size() * sizeof(xcb_atom_t)};
            }
            default:
                return options_.text.substr(sent_, kChunk);
        }
    }

    void SendChunk() {
        due_.reset();
        const std::string chunk = NextChunk();
        const std::uint8_t format = chunkType_ == XCB_ATOM_ATOM ? 32 : 8;
        xcb_change_property(x_, XCB_PROP_MODE_REPLACE, requestor_, property_, chunkType_, format,
                            static_cast<std::uint32_t>(chunk.size() / (format / 8)), chunk.data());
        xcb_flush(x_);
        sent_ += chunk.size();
        finished_ = chunk.empty();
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
    xcb_atom_t selection_ = 0, targets_ = 0, utf8_ = 0, incr_ = 0, stamp_ = 0;
    std::vector<std::pair<xcb_atom_t, std::string>> offered_;
    std::deque<Event> pending_;             // events that came while it asked the server's time
    std::optional<Clock::time_point> due_;  // when the chunk asked for goes out
    xcb_window_t requestor_ = 0;
    xcb_atom_t property_ = 0;
    xcb_atom_t chunkType_ = 0;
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
