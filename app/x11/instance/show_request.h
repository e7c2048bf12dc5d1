#pragma once

#include <xcb/xcb.h>
#include <QAbstractNativeEventFilter>
#include <QObject>

#include <functional>

// The request by which a copy that the user declined to start asks the running copy to show its
// window: an X11 client message to the running copy's marker, which only that copy receives.
namespace calc::app {

// Asks the copy that keeps `marker` to show its window, bring it to the front and give it the
// focus. `userTime` is the server time of the user's answer that asked for it, XCB_CURRENT_TIME
// when unknown. Nothing waits for the running copy: a copy that does not answer delays nothing.
// False when the marker has gone meanwhile.
bool SendShowRequest(xcb_connection_t* connection, xcb_window_t marker, xcb_timestamp_t userTime);

// While it lives, hands every show request that reaches `marker` to `handler`, with the user
// time the request carries, from the event loop.
class ShowRequestListener final : public QAbstractNativeEventFilter {
  public:
    using Handler = std::function<void(xcb_timestamp_t userTime)>;

    ShowRequestListener(xcb_connection_t* connection, xcb_window_t marker, Handler handler);
    ~ShowRequestListener() override;
    ShowRequestListener(const ShowRequestListener&) = delete;
    ShowRequestListener& operator=(const ShowRequestListener&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    xcb_window_t marker_;
    xcb_atom_t requestType_ = XCB_ATOM_NONE;
    Handler handler_;
    // The requests handed on later go with the listener: none reaches a window that has gone.
    QObject pending_;
};

// While it lives, notes the time of the user's latest key or mouse button event. On X11 the
// toolkit stamps input events with the server's time, the time window managers compare.
class UserTimeRecorder final : public QObject {
  public:
    UserTimeRecorder();

    // XCB_CURRENT_TIME until such an event has come.
    xcb_timestamp_t LastUserTime() const { return lastUserTime_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    xcb_timestamp_t lastUserTime_ = XCB_CURRENT_TIME;
};

}  // namespace calc::app
