#pragma once

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QObject>

#include <xcb/xcb.h>

#include <cstddef>
#include <optional>
#include <string>

#include "paste_read.h"
#include "selection_transfer.h"

namespace calc::app::x11 {

// Reads the plain text of the clipboard, or of the selection that a middle click pastes, on X11
// without blocking the event loop: it asks the owner for a conversion on the application's own X
// connection and lets the event loop bring the answers, which it picks out with a native event
// filter. Each read has an unmapped window of its own, so that an abandoned transfer ends when that
// window goes, and nothing late of it mixes with the next read. A read that gets nothing for two
// seconds, whose owner goes away, or that has not ended after eight seconds however busy its owner
// keeps it, ends without text. An owner that gives way to another (as clipboard managers take over
// each copy) is left, once, for the new one, which is asked again from the start.
class ClipboardReader final : public QObject, public QAbstractNativeEventFilter {
  public:
    // The text in UTF-8, up to its first NUL; empty when there was none to read. A text too long
    // for a paste comes cut, but longer than `longest`.
    using Done = PasteRead::Done;

    // Null where the application does not run on X11.
    static ClipboardReader* Create(std::size_t longest, QObject* parent);
    ~ClipboardReader() override;
    ClipboardReader(const ClipboardReader&) = delete;
    ClipboardReader& operator=(const ClipboardReader&) = delete;

    // One read at a time, of the clipboard or of the selection (PRIMARY), named to the owner by
    // `time`, the X time of the user's input that asked for it (0: none known): `done` is called
    // once, from the event loop.
    void Read(QClipboard::Mode mode, xcb_timestamp_t time, Done done);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    ClipboardReader(xcb_connection_t* connection, std::size_t longest, QObject* parent);
    // A new transfer from the selection's present owner, with a requestor window of its own.
    void Begin();
    void EndRequestor();
    void Follow(SelectionTransfer::Ask ask);
    void ReadProperty();
    void Finish();

    xcb_connection_t* x_;
    std::size_t longest_;
    xcb_window_t root_ = 0;
    std::uint8_t xfixesEvent_ = 0;
    xcb_atom_t clipboard_ = 0;
    xcb_atom_t property_ = 0;
    xcb_atom_t selection_ = 0;  // what the current read reads: CLIPBOARD or PRIMARY
    TransferAtoms atoms_{};

    std::optional<SelectionTransfer> transfer_;
    xcb_window_t requestor_ = 0;
    xcb_timestamp_t time_ = XCB_CURRENT_TIME;
    bool restarted_ = false;  // the owner gave way once in this read, and the new one is asked
    unsigned serial_ = 0;  // tells a queued step of an ended transfer from one of the current one
    PasteRead read_{*this, [this] { Follow(transfer_->TimedOut()); }};
};

}  // namespace calc::app::x11
