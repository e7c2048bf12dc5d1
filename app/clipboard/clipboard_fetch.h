#pragma once

#include <QClipboard>
#include <QObject>

#include <functional>
#include <string>

namespace calc::app {

namespace x11 {
class ClipboardReader;
}

// The clipboard's plain text for a paste, or the selection's for a middle click, in UTF-8 up to
// its first NUL. On X11 it is fetched without blocking the event loop, whatever the program that
// owns it does; elsewhere, and while this program owns it, Qt's clipboard gives it at once.
class ClipboardFetch {
  public:
    using Done = std::function<void(std::string text)>;

    explicit ClipboardFetch(QObject* owner) : owner_(owner) {}

    // One fetch at a time; `done` may run before Fetch returns.
    void Fetch(Done done) { Fetch(QClipboard::Clipboard, std::move(done)); }
    void Fetch(QClipboard::Mode mode, Done done);
    // True where a fetch waits for the owner without blocking (on X11).
    bool WaitsWithoutBlocking();

  private:
    QObject* owner_;
    bool looked_ = false;  // the X11 reader is made at the first paste, not at start-up
    x11::ClipboardReader* reader_ = nullptr;
};

}  // namespace calc::app
