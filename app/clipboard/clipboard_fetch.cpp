#include "clipboard_fetch.h"

#include <QGuiApplication>
#include <QInputEvent>
#include <QTimer>

#include "clipboard_exchange.h"
#include "clipboard_reader.h"
#include "qt_clipboard.h"
#include "wayland_clipboard_reader.h"
#include "window_system.h"

namespace calc::app {

ClipboardFetch::ClipboardFetch(QObject* owner) : owner_(owner) {
    if (!OnX11()) return;
    // Application filters see an event in the reverse order of their installation: installed
    // after the window's own, this one notes the time before the window acts on the input.
    QTimer::singleShot(0, this, [this] { QCoreApplication::instance()->installEventFilter(this); });
}

bool ClipboardFetch::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // On X11 the events carry the server's time; X times are 32 bits.
            if (event->spontaneous())
                inputTime_ =
                    static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
            break;
        default:
            break;
    }
    return false;
}

bool ClipboardFetch::EnsureReader() {
    if (!looked_) {
        looked_ = true;
        reader_ = x11::ClipboardReader::Create(LongestPaste, owner_);
        if (reader_ == nullptr)
            waylandReader_ = wayland::ClipboardReader::Create(LongestPaste, owner_);
    }
    return reader_ != nullptr || waylandReader_ != nullptr;
}

void ClipboardFetch::Fetch(QClipboard::Mode mode, std::uint32_t asked, Done done) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const bool ours =
        mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (EnsureReader() && !ours) {
        if (reader_ != nullptr) {
            reader_->Read(mode, asked, std::move(done));
        } else {
            waylandReader_->Read(mode, std::move(done));
        }
        return;
    }
    done(input::QtClipboard(mode).Text());
}

}  // namespace calc::app
