#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "bus_rendezvous.h"

struct xcb_connection_t;

namespace calc::app {

class BusShowRequestListener;
class ShowRequestListener;

// What a running copy keeps for as long as it runs, so that later copies find it: its place in
// the queue on the session bus, and on X11 an unmapped top-level window titled "Calculator" that
// owns nothing (the marker). Later copies that the user declines to start ask it through either
// to show its window. A copy whose bus comes after its start joins the queue then, and one whose
// bus goes away leaves it: its marker names its place on the bus exactly while it has one.
class InstanceMarker {
  public:
    using ShowRequestHandler = std::function<void(const UserActivation&)>;

    // A marker on the toolkit's X11 connection, if there is one, that names `busName`.
    explicit InstanceMarker(const QDBusConnection& bus = QDBusConnection(QString()),
                            const QString& busName = {});
    ~InstanceMarker();
    InstanceMarker(const InstanceMarker&) = delete;
    InstanceMarker& operator=(const InstanceMarker&) = delete;

    // From now on, the show requests of later copies go to `handler`.
    void OnShowRequest(ShowRequestHandler handler);

    // Joins the copies' queue on the program's session bus, which came after the check for
    // running copies began; does nothing when the marker is on it already.
    void JoinLateBus();

  private:
    void LeaveLostBus();
    // Names `busName` on the X11 marker, or no bus name when it is empty.
    void NameOnMarker(const QString& busName);

    QDBusConnection bus_;
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t window_ = 0;
    ShowRequestHandler handler_;
    std::unique_ptr<ShowRequestListener> listener_;
    std::unique_ptr<BusShowRequestListener> busListener_;
    // Follows the session bus's arrival and loss while the marker lives.
    QObject busFollower_;
};

// The start-up check. Finds the running copies: on X11 by walking the screen's top-level windows
// (an unowned top-level window titled exactly "Calculator"), and on the session bus, where copies
// on any window system queue; asks "Calculator already started. Start one more?" for each. Returns
// the marker that this copy keeps while it runs, or null when the user answered No to any
// question: the program must then end without showing a window, and a running copy of this
// program (not another program's window titled alike) has been asked to show its window, with
// `launcherToken` (the activation token this start was given) or else a token for the user's
// answer. Copies started at the same instant find each other: on X11 the walk and the making of
// the marker are one step for the X server, and the bus orders the copies it carries.
// Off the desktop's platforms (offscreen, minimal) it asks nothing and returns a marker that does
// nothing.
std::unique_ptr<InstanceMarker> StartBesideRunningCopies(const QString& launcherToken = {});

}  // namespace calc::app
