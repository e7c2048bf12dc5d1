#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <string>

namespace calc::app {

// How the bytes of a pasted text are to be read.
enum class PasteEncoding { Utf8, Latin1 };

// What the clipboard readers of every window system share for one read from another program: its
// bounds (a read that hears nothing for kPasteSilenceMs, or that has not ended after
// kPasteDeadlineMs, times out), the decoding of its bytes, and the delivery of its text from the
// event loop, as any input, so that what the paste sets off runs after the read has ended.
class PasteRead {
  public:
    // The text in UTF-8; empty when there was none to read.
    using Done = std::function<void(std::string text)>;

    // `timedOut` runs when a bound has passed; the timers belong to `owner`'s thread.
    PasteRead(QObject& owner, std::function<void()> timedOut);

    // A read begins: its whole time starts, and `done` is called once when it is delivered.
    void Start(Done done);
    // The owner has been heard from: its silence starts anew.
    void Heard();
    // A read waits for its text.
    bool Waiting() const { return static_cast<bool>(done_); }
    // Ends the read with `bytes` in `encoding`, and hands the text on from the event loop.
    void Deliver(const std::string& bytes, PasteEncoding encoding);

  private:
    QObject& owner_;
    QTimer silence_;
    QTimer deadline_;
    Done done_;
};

}  // namespace calc::app
