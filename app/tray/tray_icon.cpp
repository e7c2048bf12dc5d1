#include "tray_icon.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QScreen>
#include <QWidget>

#include "object_names.h"
#include "program_icon.h"
#include "session_bus.h"
#include "status_notifier_item.h"
#include "window_system.h"
#include "xembed_tray_icon.h"

namespace calc::app {

namespace {
// The menu opens this far from the primary screen's right and bottom edges.
constexpr int kMenuInset = 32;
}  // namespace

TrayIcon::TrayIcon(QWidget& window) : QObject(&window), window_(window), tip_(tr("Calculator")) {
    menu_.setObjectName(QLatin1String(object_name::kTrayMenu));
    showAction_ = menu_.addAction(tr("Show calculator"), this, [this] { ShowWindow(); });
    showAction_->setObjectName(QLatin1String(object_name::kShowItem));
    menu_.addSeparator()->setObjectName(QLatin1String(object_name::kTraySeparator));
    quitAction_ = menu_.addAction(tr("Close calculator"), this, &TrayIcon::QuitFromMenu);
    quitAction_->setObjectName(QLatin1String(object_name::kQuitItem));
    connect(&menu_, &QMenu::aboutToShow, this, &TrayIcon::ActivateWindowForMenu);

    // Off a desktop's window systems, where no notification area could show the icon, there is
    // no session bus: such a window stays off any bus.
    const SessionBus& session = SessionBus::Get();
    item_ = new StatusNotifierItem(tip_, ProgramIcon(), menu_, session.Connection(), this);
    connect(&session, &SessionBus::Arrived, item_,
            [this, &session] { item_->Attach(session.Connection()); });
    connect(&session, &SessionBus::Lost, item_, &StatusNotifierItem::BusLost);
    connect(item_, &StatusNotifierItem::ActivateRequested, this, [this](const QString& token) {
        ShowWindow({0, token});
    });
    connect(item_, &StatusNotifierItem::ContextMenuRequested, this,
            [this](QPoint near) { ShowMenu(near); });
    // One menu at a time: the notification area's drawing of it replaces the program's.
    connect(item_, &StatusNotifierItem::HostMenuOpening, &menu_, &QMenu::close);
    connect(item_, &StatusNotifierItem::StateChanged, this, &TrayIcon::ShowInOneArea);
    x11Icon_ = new XEmbedTrayIcon(ProgramIcon(), tip_, this);
    connect(x11Icon_, &XEmbedTrayIcon::Activated, this, [this](std::uint32_t userTime) {
        ShowWindow({userTime, {}});
    });
    connect(x11Icon_, &XEmbedTrayIcon::ContextMenuRequested, this, [this] { ShowMenu(); });
    ShowInOneArea();

    // The program ends when the window's close is granted, not when its last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    window_.installEventFilter(this);
    // Quitting closes every window first; hiding to the tray must not refuse that.
    qApp->installEventFilter(&quitWatcher_);
}

bool TrayIcon::QuitWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::Quit) quitting_ = true;
    return false;
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::Close) return false;
    if (FormCloseQuery()) {
        FormClose();
        return false;
    }
    event->ignore();
    return true;
}

void TrayIcon::ShowInOneArea() {
    if (item_->Shown()) {
        x11Icon_->SetWanted(false);
    } else if (item_->HostState() != StatusNotifierItem::Host::Unknown) {
        x11Icon_->SetWanted(true);
    }
}

bool TrayIcon::InNotificationArea() const {
    return item_->Shown() || x11Icon_->Shown();
}

void TrayIcon::ShowWindow(const UserActivation& activation) {
    quitRequested_ = false;
    ShowForUser(window_, activation);
}

void TrayIcon::QuitFromMenu() {
    quitRequested_ = true;
    window_.close();
}

void TrayIcon::ActivateWindowForMenu() {
    window_.activateWindow();
}

void TrayIcon::ShowMenu(std::optional<QPoint> near) {
    // On Wayland a menu without a window of the program to hang from is a window of its own,
    // placed by the compositor, which would tile it over the screen unless its size is fixed.
    if (OnWayland()) menu_.setFixedSize(menu_.sizeHint());
    if (near) {
        menu_.popup(*near);
        return;
    }
    // Near the primary screen's bottom-right corner, wherever the mouse is; at the mouse while
    // the desktop has no screen, e.g. as its monitors change.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) {
        menu_.popup(QCursor::pos());
        return;
    }
    const QRect screen = primary->geometry();
    menu_.popup(QPoint(screen.x() + screen.width() - kMenuInset,
                       screen.y() + screen.height() - kMenuInset));
}

bool TrayIcon::FormCloseQuery() {
    // The calculator saves nothing (the tape is kept in memory only and goes with the program), so
    // it lets the session close it while it saves for a log-out; once that is done, the session
    // either ends the program (a quit) or the log-out was cancelled, and closing hides the window
    // again.
    if (quitRequested_ || quitting_ || qApp->isSavingSession() || !InNotificationArea())
        return true;
    window_.hide();
    quitRequested_ = true;
    return false;
}

void TrayIcon::FormClose() {
    item_->Withdraw();
    x11Icon_->SetWanted(false);
    // Once the close has run its course.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
}

}  // namespace calc::app
