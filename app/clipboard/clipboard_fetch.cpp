#include "clipboard_fetch.h"

#include <QGuiApplication>

#include "clipboard_exchange.h"
#include "clipboard_reader.h"
#include "qt_clipboard.h"

namespace calc::app {

bool ClipboardFetch::WaitsWithoutBlocking() {
    if (!looked_) {
        looked_ = true;
        reader_ = x11::ClipboardReader::Create(LongestPaste, owner_);
    }
    return reader_ != nullptr;
}

void ClipboardFetch::Fetch(QClipboard::Mode mode, Done done) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const bool ours =
        mode == QClipboard::Selection ? clipboard->ownsSelection() : clipboard->ownsClipboard();
    if (WaitsWithoutBlocking() && !ours) {
        reader_->Read(mode, std::move(done));
        return;
    }
    done(input::QtClipboard(mode).Text());
}

}  // namespace calc::app
