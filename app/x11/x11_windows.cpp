#include "x11_windows.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

namespace calc::app {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// Errors of requests with replies come back through the reply call; they only mean that the
// window has gone meanwhile, so they are dropped here instead of reaching the toolkit's log.
template <typename T, typename Cookie, typename ReplyFunction>
Reply<T> Fetch(xcb_connection_t* connection, ReplyFunction replyFunction, Cookie cookie) {
    xcb_generic_error_t* error = nullptr;
    Reply<T> reply(replyFunction(connection, cookie, &error));
    std::free(error);
    return reply;
}

struct Atoms {
    xcb_atom_t netWmName = XCB_ATOM_NONE;
    xcb_atom_t utf8String = XCB_ATOM_NONE;
    xcb_atom_t netClientList = XCB_ATOM_NONE;
    xcb_atom_t netWmPid = XCB_ATOM_NONE;
    xcb_atom_t marker = XCB_ATOM_NONE;
    xcb_atom_t markerBusName = XCB_ATOM_NONE;
};

Atoms InternKnownAtoms(xcb_connection_t* connection) {
    constexpr std::array<const char*, 6> names{"_NET_WM_NAME",     "UTF8_STRING",
                                               "_NET_CLIENT_LIST", "_NET_WM_PID",
                                               kMarkerProperty,    kMarkerBusNameProperty};
    std::array<xcb_atom_t, names.size()> atoms{};
    InternAtoms(connection, names, atoms);
    return {atoms[0], atoms[1], atoms[2], atoms[3], atoms[4], atoms[5]};
}

void NameBusOnMarker(xcb_connection_t* connection, const Atoms& atoms, xcb_window_t marker,
                     std::string_view busName) {
    if (busName.empty()) {
        xcb_delete_property(connection, marker, atoms.markerBusName);
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, marker, atoms.markerBusName,
                        atoms.utf8String, 8, static_cast<std::uint32_t>(busName.size()),
                        busName.data());
}

xcb_get_property_cookie_t RequestProperty(xcb_connection_t* connection, xcb_window_t window,
                                          xcb_atom_t property, xcb_atom_t type,
                                          std::uint32_t lengthInWords) {
    return xcb_get_property(connection, 0, window, property, type, 0, lengthInWords);
}

Reply<xcb_get_property_reply_t> FetchProperty(xcb_connection_t* connection,
                                              xcb_get_property_cookie_t cookie) {
    return Fetch<xcb_get_property_reply_t>(connection, xcb_get_property_reply, cookie);
}

// The words of a 32-bit property of the given type; empty when it is missing or of another type.
std::vector<std::uint32_t> WordsOf(const xcb_get_property_reply_t* reply, xcb_atom_t type) {
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* words = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / 4;
    return {words, words + std::max(count, 0)};
}

// The bytes of an 8-bit text property; none when it is missing or, unless `type` is
// XCB_GET_PROPERTY_TYPE_ANY, of another type.
std::optional<std::string> TextOf(const xcb_get_property_reply_t* reply, xcb_atom_t type) {
    if (!reply || reply->format != 8 || reply->type == XCB_ATOM_NONE) return std::nullopt;
    if (type != XCB_GET_PROPERTY_TYPE_ANY && reply->type != type) return std::nullopt;
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply));
    return std::string(bytes, static_cast<std::size_t>(xcb_get_property_value_length(reply)));
}

std::vector<xcb_window_t> RootWindows(xcb_connection_t* connection) {
    std::vector<xcb_window_t> roots;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem != 0;
         xcb_screen_next(&it)) {
        roots.push_back(it.data->root);
    }
    return roots;
}

// Root children (topmost first) and then the managed clients of every screen, each once.
std::vector<xcb_window_t> CandidateWindows(xcb_connection_t* connection, const Atoms& atoms) {
    const std::vector<xcb_window_t> roots = RootWindows(connection);
    std::vector<xcb_query_tree_cookie_t> treeCookies;
    std::vector<xcb_get_property_cookie_t> clientCookies;
    constexpr std::uint32_t kMaxClients = 1U << 16;
    for (xcb_window_t root : roots) {
        treeCookies.push_back(xcb_query_tree(connection, root));
        clientCookies.push_back(
            RequestProperty(connection, root, atoms.netClientList, XCB_ATOM_WINDOW, kMaxClients));
    }

    std::vector<xcb_window_t> windows;
    std::unordered_set<xcb_window_t> seen;
    auto add = [&](xcb_window_t window) {
        if (window != XCB_WINDOW_NONE && seen.insert(window).second) windows.push_back(window);
    };
    std::vector<std::uint32_t> clients;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        auto tree = Fetch<xcb_query_tree_reply_t>(connection, xcb_query_tree_reply, treeCookies[i]);
        if (tree) {
            // The server lists the children bottom to top.
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            for (int j = xcb_query_tree_children_length(tree.get()); j > 0; --j)
                add(children[j - 1]);
        }
        const auto clientList = FetchProperty(connection, clientCookies[i]);
        const std::vector<std::uint32_t> listed = WordsOf(clientList.get(), XCB_ATOM_WINDOW);
        clients.insert(clients.end(), listed.begin(), listed.end());
    }
    for (std::uint32_t client : clients)
        add(client);
    return windows;
}

}  // namespace

std::vector<TopLevelWindow> ListTopLevelWindows(xcb_connection_t* connection) {
    const Atoms atoms = InternKnownAtoms(connection);
    const std::vector<xcb_window_t> ids = CandidateWindows(connection, atoms);

    constexpr std::uint32_t kTitleWords = kTitleBufferSize / 4;
    // A unique bus name is ":" and two numbers.
    constexpr std::uint32_t kBusNameWords = 64;
    struct Cookies {
        xcb_get_property_cookie_t owner, netName, name, marker, busName;
    };
    std::vector<Cookies> cookies;
    cookies.reserve(ids.size());
    for (xcb_window_t id : ids) {
        cookies.push_back({
            RequestProperty(connection, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 1),
            RequestProperty(connection, id, atoms.netWmName, atoms.utf8String, kTitleWords),
            RequestProperty(connection, id, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY,
                            kTitleWords),
            RequestProperty(connection, id, atoms.marker, XCB_ATOM_CARDINAL, 1),
            RequestProperty(connection, id, atoms.markerBusName, atoms.utf8String, kBusNameWords),
        });
    }

    const std::uint32_t clientMask = ~xcb_get_setup(connection)->resource_id_mask;
    std::vector<TopLevelWindow> windows;
    windows.reserve(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        TopLevelWindow window{.id = ids[i], .client = ids[i] & clientMask};
        const auto owner = FetchProperty(connection, cookies[i].owner);
        const std::vector<std::uint32_t> ownerWords = WordsOf(owner.get(), XCB_ATOM_WINDOW);
        if (!ownerWords.empty()) window.owner = ownerWords.front();
        const auto netName = FetchProperty(connection, cookies[i].netName);
        const auto name = FetchProperty(connection, cookies[i].name);
        window.title = TextOf(netName.get(), atoms.utf8String);
        if (!window.title) window.title = TextOf(name.get(), XCB_GET_PROPERTY_TYPE_ANY);
        const auto marker = FetchProperty(connection, cookies[i].marker);
        window.isMarker =
            WordsOf(marker.get(), XCB_ATOM_CARDINAL) == std::vector<std::uint32_t>{kMarkerVersion};
        const auto busName = FetchProperty(connection, cookies[i].busName);
        if (window.isMarker) window.busName = TextOf(busName.get(), atoms.utf8String);
        windows.push_back(std::move(window));
    }
    return windows;
}

std::uint32_t OwnClient(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return setup->resource_id_base & ~setup->resource_id_mask;
}

xcb_window_t CreateMarkerWindow(xcb_connection_t* connection, std::string_view busName) {
    if (xcb_connection_has_error(connection)) return 0;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) return 0;
    const Atoms atoms = InternKnownAtoms(connection);

    const xcb_window_t window = xcb_generate_id(connection);
    // Input-only and never mapped: nothing is drawn and no input reaches it.
    xcb_create_window(connection, 0, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const auto setText = [&](xcb_atom_t property, xcb_atom_t type) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                            static_cast<std::uint32_t>(kApplicationTitle.size()),
                            kApplicationTitle.data());
    };
    setText(XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    setText(atoms.netWmName, atoms.utf8String);
    const std::uint32_t pid = static_cast<std::uint32_t>(getpid());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.netWmPid,
                        XCB_ATOM_CARDINAL, 32, 1, &pid);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atoms.marker, XCB_ATOM_CARDINAL,
                        32, 1, &kMarkerVersion);
    if (!busName.empty()) NameBusOnMarker(connection, atoms, window, busName);
    xcb_flush(connection);
    return window;
}

void SetMarkerBusName(xcb_connection_t* connection, xcb_window_t marker, std::string_view busName) {
    NameBusOnMarker(connection, InternKnownAtoms(connection), marker, busName);
    xcb_flush(connection);
}

void InternAtoms(xcb_connection_t* connection, std::span<const char* const> names,
                 std::span<xcb_atom_t> atoms) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    for (const char* name : names) {
        cookies.push_back(
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto reply = Fetch<xcb_intern_atom_reply_t>(connection, xcb_intern_atom_reply, cookies[i]);
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
}

ServerGrab::ServerGrab(xcb_connection_t* connection) : connection_(connection) {
    xcb_grab_server(connection_);
}

ServerGrab::~ServerGrab() {
    xcb_ungrab_server(connection_);
    xcb_flush(connection_);
}

}  // namespace calc::app
