/*
 * Filters the whole application's events and, just before a window's native surface is destroyed,
 * cuts that window's focus signal from the application object.
 */
#include "focus_link_guard.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace calc::app {

FocusLinkGuard::FocusLinkGuard(QObject* owner) : QObject(owner) {
    QCoreApplication::instance()->installEventFilter(this);
}

FocusLinkGuard::~FocusLinkGuard() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool FocusLinkGuard::eventFilter(QObject* watched, QEvent* event) {
    // The window type check is what makes the cast to QWindow below valid.
    if (event->type() != QEvent::PlatformSurface || !watched->isWindowType()) return false;
    const auto& surface = static_cast<const QPlatformSurfaceEvent&>(*event);
    if (surface.surfaceEventType() == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
        // Every link to the application that Qt would leave behind (see the header).
        QObject::disconnect(static_cast<QWindow*>(watched), &QWindow::focusObjectChanged, qApp,
                            nullptr);
    }
    // Never consumed, so the window still gets the event itself.
    return false;
}

}  // namespace calc::app
