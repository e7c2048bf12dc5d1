#pragma once

#include <QMenu>
#include <QObject>
#include <QPoint>

#include <cstdint>
#include <optional>

#include "user_activation.h"

class QAction;
class QWidget;

namespace calc::app {

class StatusNotifierItem;
class XEmbedTrayIcon;

// The program's icon in the notification area, with close-to-tray for the main window.
//
// The first request to close the window hides it and sets QuitRequested; the icon's left button
// (or a double click) shows it again, and its right button opens PopupMenu1 ("Show calculator",
// "Close calculator") near the bottom-right corner of the primary screen. A close request while
// QuitRequested is set ends the program and removes the icon. Where no notification area exists
// at the time of the request, a hidden window could not be brought back, so closing ends the
// program at once; so does every close once the application is quitting (as when the desktop
// session ends it), or while the session saves for a log-out.
//
// The icon goes to whichever notification area there is, whenever it comes: to a D-Bus one
// (StatusNotifierItem), which shows the menu its own way or asks for PopupMenu1 at a point of
// its choosing, or else to an X11 one (XEmbedTrayIcon). Both are the program's own, and neither
// waits for another program: the choice follows the answers of the D-Bus notification area as
// they arrive. Until its first answer, the X11 icon waits, so that a desktop with both kinds
// shows the icon once, in the D-Bus one; an icon already shown stays until a D-Bus host shows
// the item. Every request that comes through a notification area (a click, Activate, "Show
// calculator") is the user's, and the window is made active on the user's behalf.
class TrayIcon : public QObject {
    Q_OBJECT
  public:
    // Becomes a child of the window and watches its close requests.
    explicit TrayIcon(QWidget& window);

    bool QuitRequested() const { return quitRequested_; }
    QMenu& menu() { return menu_; }
    QAction& showAction() { return *showAction_; }
    QAction& quitAction() { return *quitAction_; }
    // The icon in an X11 notification area, and the D-Bus one.
    XEmbedTrayIcon& X11Icon() { return *x11Icon_; }
    StatusNotifierItem& DBusItem() { return *item_; }
    // A notification area shows the icon, so that a hidden window can be brought back.
    bool InNotificationArea() const;

    // What the icon's left click does: shows the window, makes it active on the user's behalf
    // (see user_activation.h) and clears QuitRequested.
    void ShowWindow(const UserActivation& activation = {});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Notes that the application is quitting, which closes every window first.
    class QuitWatcher : public QObject {
      public:
        explicit QuitWatcher(bool& quitting) : quitting_(quitting) {}

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

      private:
        bool& quitting_;
    };

    void ShowInOneArea();
    void QuitFromMenu();
    void ActivateWindowForMenu();
    // At `near`, or where none is given near the bottom-right corner of the primary screen.
    void ShowMenu(std::optional<QPoint> near = std::nullopt);
    bool FormCloseQuery();
    void FormClose();

    QWidget& window_;
    QMenu menu_;
    QAction* showAction_;
    QAction* quitAction_;
    const QString tip_;
    StatusNotifierItem* item_;
    XEmbedTrayIcon* x11Icon_;
    bool quitRequested_ = false;
    bool quitting_ = false;
    QuitWatcher quitWatcher_{quitting_};
};

}  // namespace calc::app
