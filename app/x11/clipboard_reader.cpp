/*
 * Runs a selection read as a loop between X events and a transfer that decides the next step. Read
 * starts it through Begin, which makes a requestor window and a transfer. The event filter and
 * ReadProperty tell the transfer what happened, and Follow carries out what it asks: convert,
 * queue a slice, wait or finish. Finish drops the window and delivers the result. An owner change
 * may send the read through Begin once more, so the window, the serial and the transfer are
 * renewed together.
 */
#include "clipboard_reader.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QTimer>

#include <xcb/xfixes.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "pasted_text.h"
#include "xcb_reply.h"

namespace calc::app::x11 {
namespace {

// A property is read in slices of this many 32-bit units, so that reading stops soon after the
// longest text, and a huge value is not fetched in one piece.
constexpr std::uint32_t kSliceUnits = 16384;

}  // namespace

ClipboardReader* ClipboardReader::Create(std::size_t longest, QObject* parent) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return nullptr;
    return new ClipboardReader(x11->connection(), longest, parent);
}

ClipboardReader::ClipboardReader(xcb_connection_t* connection, std::size_t longest, QObject* parent)
    : QObject(parent), x_(connection), longest_(longest) {
    // Selections belong to the whole server, so the first screen's root serves as parent whatever
    // screen the application is on.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;

    // Owner changes come through XFixes; without it a read ends by its silence alone.
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(x_, &xcb_xfixes_id);
    if (xfixes != nullptr && xfixes->present) {
        // XFixes wants the client's version before its other requests. If this fails, xfixesEvent_
        // stays 0, which turns off owner watching in Begin and in the filter.
        const auto version = Own(xcb_xfixes_query_version_reply(
            x_, xcb_xfixes_query_version(x_, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
            nullptr));
        if (version && version->major_version >= 1) xfixesEvent_ = xfixes->first_event;
    }

    const std::array<const char*, 8> names = {"CLIPBOARD",
                                              "CALCULATOR_PASTE",
                                              "TARGETS",
                                              "INCR",
                                              "text/plain;charset=utf-8",
                                              "UTF8_STRING",
                                              "TEXT",
                                              "text/plain"};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
    // All requests go out before the first reply is awaited, so eight names cost about one round
    // trip, not eight.
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] =
            xcb_intern_atom(x_, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, names.size()> atoms{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto reply = Own(xcb_intern_atom_reply(x_, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    // The indices follow the order of `names`, so a name inserted there shifts them. STRING is
    // predefined and needs no request.
    clipboard_ = atoms[0];
    property_ = atoms[1];
    atoms_ = TransferAtoms{.targets = atoms[2],
                           .incr = atoms[3],
                           .utf8Mime = atoms[4],
                           .utf8String = atoms[5],
                           .string = XCB_ATOM_STRING,
                           .text = atoms[6],
                           .plainMime = atoms[7]};

    QCoreApplication::instance()->installNativeEventFilter(this);
}

// A read under way loses its window here. A queued slice goes with this object, its timer's
// context, and the filter's base class unregisters itself.
ClipboardReader::~ClipboardReader() {
    EndRequestor();
}

// The previous read must have ended, since Begin overwrites requestor_ without destroying the old
// window. Any mode but Selection reads CLIPBOARD.
void ClipboardReader::Read(QClipboard::Mode mode, xcb_timestamp_t time, Done done) {
    read_.Start(std::move(done));
    selection_ = mode == QClipboard::Selection ? xcb_atom_t{XCB_ATOM_PRIMARY} : clipboard_;
    time_ = time;
    restarted_ = false;
    Begin();
}

void ClipboardReader::Begin() {
    // A slice queued under serial 4 finds 5 after a restart and does nothing, though a transfer
    // exists again.
    ++serial_;
    requestor_ = xcb_generate_id(x_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x_, XCB_COPY_FROM_PARENT, requestor_, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    // Owner changes are selected before the conversion is requested, so none that follows the
    // request is missed.
    if (xfixesEvent_ != 0) {
        xcb_xfixes_select_selection_input(
            x_, requestor_, selection_,
            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }
    transfer_.emplace(atoms_, longest_);
    read_.Heard();
    Follow(transfer_->Start());
}

// Zeroing requestor_ makes a second call harmless, as when the destructor runs after Finish.
void ClipboardReader::EndRequestor() {
    if (requestor_ == 0) return;
    xcb_destroy_window(x_, requestor_);
    xcb_flush(x_);
    requestor_ = 0;
}

bool ClipboardReader::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (!transfer_ || eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by a client, as an owner's SelectionNotify is: 0x9F becomes
    // 0x1F, which is 31, XCB_SELECTION_NOTIFY.
    const std::uint8_t type = event->response_type & 0x7F;

    if (type == XCB_SELECTION_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        if (notify->requestor != requestor_) return false;
        read_.Heard();
        Follow(transfer_->SelectionNotified(notify->property));
        return true;
    }
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window != requestor_) return false;
        // Reading deletes the property, which raises a notification too; only a new value may
        // count as the next chunk.
        if (notify->atom == property_ && notify->state == XCB_PROPERTY_NEW_VALUE) {
            read_.Heard();
            Follow(transfer_->PropertyChanged());
        }
        return true;
    }
    if (xfixesEvent_ != 0 && type == xfixesEvent_ + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->window != requestor_) return false;
        // The selection has no owner left, so nobody will answer and the read ends without text.
        if (notify->subtype != XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER ||
            notify->owner == XCB_NONE) {
            Follow(transfer_->OwnerChanged());
        } else if (!restarted_) {
            // The first owner's half transfer is dropped with its window; the new owner's text is
            // the one the user now sees, read as of the time it took the selection.
            restarted_ = true;
            time_ = notify->selection_timestamp;
            // The old window must go first, because Begin stores the new one in the same field.
            EndRequestor();
            Begin();
        }
        return true;
    }
    return false;
}

void ClipboardReader::Follow(SelectionTransfer::Ask ask) {
    switch (ask) {
        case SelectionTransfer::Ask::Convert:
            xcb_convert_selection(x_, requestor_, selection_, transfer_->target(), property_,
                                  time_);
            // Without the flush the request could sit in the output buffer while the event loop
            // waits for its answer.
            xcb_flush(x_);
            break;
        case SelectionTransfer::Ask::Read:
            // A slice at a time, each from the event loop, so that a huge value keeps the
            // window answering.
            QTimer::singleShot(0, this, [this, serial = serial_] {
                if (transfer_ && serial == serial_) ReadProperty();
            });
            break;
        case SelectionTransfer::Ask::Wait:
            break;
        case SelectionTransfer::Ask::Nothing:
            Finish();
            break;
    }
}

// The offset goes out in 32-bit units: a full slice is 16384 * 4 = 65536 bytes, so the second
// starts at 65536 / 4 = 16384. The wait here is for the server, not for the selection's owner.
void ClipboardReader::ReadProperty() {
    // Reads and, once read whole, deletes: for a transfer in chunks that asks for the next one.
    const auto reply = Own(xcb_get_property_reply(
        x_,
        xcb_get_property(x_, 1, requestor_, property_, XCB_GET_PROPERTY_TYPE_ANY,
                         transfer_->readOffset() / 4, kSliceUnits),
        nullptr));
    // A failed request is reported as a missing property, which ends the transfer as unreadable.
    if (!reply) {
        Follow(transfer_->PropertyRead(XCB_ATOM_NONE, {}, 0));
        return;
    }
    // The view borrows the reply's memory, which lasts until this function returns.
    const std::string_view value(
        static_cast<const char*>(xcb_get_property_value(reply.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    Follow(transfer_->PropertyRead(reply->type, value, reply->bytes_after));
}

// `transfer` refers into transfer_, so the reset comes last; from then on the event filter ignores
// everything until the next Begin.
void ClipboardReader::Finish() {
    EndRequestor();
    const SelectionTransfer& transfer = *transfer_;
    // Handed on from the event loop, not from inside the event filter.
    read_.Deliver(transfer.outcome() == SelectionTransfer::Outcome::Unreadable ? std::string()
                                                                               : transfer.bytes(),
                  transfer.encoding() == SelectionTransfer::Encoding::Latin1 ? PasteEncoding::Latin1
                                                                             : PasteEncoding::Utf8);
    transfer_.reset();
}

}  // namespace calc::app::x11
