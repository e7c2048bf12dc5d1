#include "single_instance.h"

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include "window_walk.h"
#include "x11_windows.h"

namespace calc::app {
namespace {

// The toolkit's connection to the X server; null when the program does not run on X11.
xcb_connection_t* ToolkitX11Connection() {
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool UserWantsAnotherCopy() {
    QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromUtf8(kStartAnotherQuestion),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and closing the box answer No, like the No button.
    return box.exec() != QMessageBox::No;
}

}  // namespace

bool ConfirmStartBesideRunningCopies() {
    xcb_connection_t* connection = ToolkitX11Connection();
    if (!connection) return true;
    const std::vector<TopLevelWindow> windows = ListTopLevelWindows(connection);
    return AskForEachRunningCopy(windows, OwnClient(connection), UserWantsAnotherCopy);
}

InstanceMarker::InstanceMarker() : connection_(ToolkitX11Connection()) {
    if (!connection_) return;
    window_ = CreateMarkerWindow(connection_);
}

InstanceMarker::~InstanceMarker() {
    if (window_ == XCB_WINDOW_NONE) return;
    // Once the toolkit has closed its connection, the server has already destroyed the window.
    if (ToolkitX11Connection() != connection_) return;
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

}  // namespace calc::app
