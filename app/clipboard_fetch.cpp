#include "clipboard_fetch.h"

#include <QClipboard>
#include <QGuiApplication>

#include "clipboard_exchange.h"
#include "clipboard_reader.h"
#include "qt_clipboard.h"

namespace calc::app {

void ClipboardFetch::Fetch(Done done) {
    if (!looked_) {
        looked_ = true;
        reader_ = x11::ClipboardReader::Create(LongestPaste, owner_);
    }
    if (reader_ != nullptr && !QGuiApplication::clipboard()->ownsClipboard()) {
        reader_->Read(std::move(done));
        return;
    }
    done(input::QtClipboard().Text());
}

}  // namespace calc::app
