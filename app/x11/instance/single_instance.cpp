#include "single_instance.h"

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

#include "show_request.h"
#include "window_walk.h"
#include "x11_windows.h"

namespace calc::app {
namespace {

constexpr const char* kQuestion =
    QT_TRANSLATE_NOOP("SingleInstance", "Calculator already started. Start one more?");
static_assert(kQuestion == kStartAnotherQuestion, "the catalogues know the question as asked");

// The toolkit's connection to the X server; null when the program does not run on X11.
xcb_connection_t* ToolkitX11Connection() {
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool UserWantsAnotherCopy() {
    QMessageBox box(QMessageBox::NoIcon, QString(),
                    QCoreApplication::translate("SingleInstance", kQuestion),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and closing the box answer No, like the No button.
    return box.exec() != QMessageBox::No;
}

}  // namespace

std::unique_ptr<InstanceMarker> StartBesideRunningCopies() {
    xcb_connection_t* connection = ToolkitX11Connection();
    if (!connection) return std::make_unique<InstanceMarker>();
    const std::uint32_t ownClient = OwnClient(connection);
    std::vector<TopLevelWindow> windows;
    {
        // No other copy can make its marker between this walk and the making of this one's.
        const ServerGrab grab(connection);
        windows = ListTopLevelWindows(connection);
        const bool anyRunning = std::any_of(windows.begin(), windows.end(), [&](const auto& w) {
            return IsRunningCopy(w, ownClient);
        });
        if (!anyRunning) return std::make_unique<InstanceMarker>();
    }

    // The questions wait for the user, and their boxes for the window manager: never under a grab.
    const UserTimeRecorder answerTime;
    std::optional<TopLevelWindow> declined;
    const bool start = AskForEachRunningCopy(windows, ownClient, [&](const TopLevelWindow& copy) {
        if (UserWantsAnotherCopy()) return true;
        declined = copy;
        return false;
    });
    if (start) return std::make_unique<InstanceMarker>();
    if (const auto marker = MarkerToBringForward(windows, ownClient, *declined)) {
        SendShowRequest(connection, *marker, answerTime.LastUserTime());
    }
    return nullptr;
}

InstanceMarker::InstanceMarker() : connection_(ToolkitX11Connection()) {
    if (!connection_) return;
    window_ = CreateMarkerWindow(connection_);
}

InstanceMarker::~InstanceMarker() {
    listener_.reset();
    if (window_ == XCB_WINDOW_NONE) return;
    // Once the toolkit has closed its connection, the server has already destroyed the window.
    if (ToolkitX11Connection() != connection_) return;
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

void InstanceMarker::OnShowRequest(ShowRequestHandler handler) {
    if (window_ == XCB_WINDOW_NONE) return;
    listener_ = std::make_unique<ShowRequestListener>(connection_, window_, std::move(handler));
}

}  // namespace calc::app
