#pragma once

#include <QClipboard>
#include <QObject>

#include <cstdint>
#include <functional>
#include <string>

namespace calc::app {

namespace x11 {
class ClipboardReader;
}
namespace wayland {
class ClipboardReader;
}

// The clipboard's plain text for a paste, or the selection's for a middle click, in UTF-8 up to
// its first NUL. On X11 and on Wayland it is fetched without blocking the event loop, whatever the
// program that owns it does; elsewhere, and while this program owns it, Qt's clipboard gives it
// at once.
class ClipboardFetch final : public QObject {
  public:
    using Done = std::function<void(std::string text)>;

    explicit ClipboardFetch(QObject* owner);

    // The time of the user's latest key or click, by the window system's clock (0: none yet).
    // A paste names it to the clipboard's owner as the time it was asked for, so it is taken when
    // the input that asks for the paste comes, even when the paste waits its turn.
    std::uint32_t InputTime() const { return inputTime_; }

    // One fetch at a time; `done` may run before Fetch returns. `asked`: the InputTime() of the
    // input that asked for it.
    void Fetch(QClipboard::Mode mode, std::uint32_t asked, Done done);
    // Makes the window system's own clipboard reader at the first call (on Wayland its set-up
    // waits for the compositor, a bounded time); true where there is one (on X11 and Wayland), so
    // that a fetch waits for the owner without blocking.
    bool EnsureReader();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QObject* owner_;
    bool looked_ = false;  // the reader is made at the first paste, not at start-up
    x11::ClipboardReader* reader_ = nullptr;
    wayland::ClipboardReader* waylandReader_ = nullptr;
    std::uint32_t inputTime_ = 0;
};

}  // namespace calc::app
