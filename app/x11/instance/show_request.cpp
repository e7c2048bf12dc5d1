#include "show_request.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QTimer>

#include <array>
#include <cstdlib>

#include "x11_windows.h"

namespace calc::app {
namespace {

// The message type of a show request; its first word is the user time.
constexpr const char* kShowRequestType = "_CALCULATOR_SHOW_WINDOW";

xcb_atom_t ShowRequestAtom(xcb_connection_t* connection) {
    const std::array<const char*, 1> names{kShowRequestType};
    std::array<xcb_atom_t, 1> atoms{};
    InternAtoms(connection, names, atoms);
    return atoms[0];
}

const xcb_generic_event_t* XcbEvent(const QByteArray& eventType, void* message) {
    if (eventType != "xcb_generic_event_t") return nullptr;
    return static_cast<const xcb_generic_event_t*>(message);
}

// The event's type without the flag that marks events sent by another program.
std::uint8_t EventKind(const xcb_generic_event_t* event) {
    return event->response_type & 0x7F;
}

}  // namespace

bool SendShowRequest(xcb_connection_t* connection, xcb_window_t marker, xcb_timestamp_t userTime) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = marker;
    request.type = ShowRequestAtom(connection);
    request.data.data32[0] = userTime;
    // With no event mask the server hands the message to the program that made the marker, and to
    // no one else. The check waits only for the server, never for that program.
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, marker, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char*>(&request)));
    std::free(error);
    return error == nullptr;
}

ShowRequestListener::ShowRequestListener(xcb_connection_t* connection, xcb_window_t marker,
                                         Handler handler)
    : marker_(marker), requestType_(ShowRequestAtom(connection)), handler_(std::move(handler)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

ShowRequestListener::~ShowRequestListener() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool ShowRequestListener::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    const xcb_generic_event_t* event = XcbEvent(eventType, message);
    if (!event || EventKind(event) != XCB_CLIENT_MESSAGE) return false;
    const auto* request = reinterpret_cast<const xcb_client_message_event_t*>(event);
    if (request->window != marker_ || request->type != requestType_ || request->format != 32) {
        return false;
    }
    const xcb_timestamp_t userTime = request->data.data32[0];
    // Outside the toolkit's event handling, which showing a window would re-enter.
    QTimer::singleShot(0, &pending_, [handler = handler_, userTime] { handler(userTime); });
    return true;
}

UserTimeRecorder::UserTimeRecorder() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool UserTimeRecorder::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // Events made up inside the program carry no time.
            if (const auto time = static_cast<QInputEvent*>(event)->timestamp(); time != 0) {
                lastUserTime_ = static_cast<xcb_timestamp_t>(time);
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace calc::app
