#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace calc::app {

// The program's icon in an X11 notification area (the freedesktop.org system tray protocol, with
// XEmbed), docked by the program itself: the tray is the owner of the _NET_SYSTEM_TRAY_S0
// selection, which announces a new owner on the root window (MANAGER) and is gone when its window
// is destroyed. Everything the icon learns comes from the X server's events; nothing waits for
// another program. Without X11 the icon does nothing and is never shown.
//
// Qt's QSystemTrayIcon is not used: on X11 it first asks the platform theme, which asks a D-Bus
// notification area synchronously whether it has a host, and with some themes always takes the
// D-Bus way, beside the program's own D-Bus item.
class XEmbedTrayIcon final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
  public:
    XEmbedTrayIcon(const QIcon& icon, const QString& tip, QObject* parent);
    ~XEmbedTrayIcon() override;

    // Wanted, the icon goes to the X11 notification area whenever there is one; not wanted, it
    // leaves it.
    void SetWanted(bool wanted);
    // The tip shown while the mouse rests on the icon.
    const QString& Tip() const { return tip_; }
    // A notification area holds the icon and shows it.
    bool Shown() const { return window_ && embedded_ && mapped_; }
    // The window that draws the icon, while one is docked or asked to be.
    QWidget* IconWindow() const;
    // Where the icon is on the screen, as the X server has it: Qt does not follow a window
    // that another program's window holds. Empty while there is no icon.
    QRect ScreenGeometry() const;

  Q_SIGNALS:
    void ShownChanged();
    // The left button or a double click, at the server time `userTime`.
    void Activated(std::uint32_t userTime);
    // The right button.
    void ContextMenuRequested();

  protected:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    class Window;

    void FollowManager();
    void Dock();
    void Undock();
    bool TrayVisualHasAlpha() const;
    void SetXEmbedInfo(std::uint32_t flags);
    void ShowInTray();
    void SetPlacement(bool embedded, bool mapped);

    const QIcon icon_;
    const QString tip_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t selection_ = XCB_ATOM_NONE;
    xcb_atom_t managerMessage_ = XCB_ATOM_NONE;
    xcb_atom_t opcode_ = XCB_ATOM_NONE;
    xcb_atom_t trayVisual_ = XCB_ATOM_NONE;
    xcb_atom_t xembedInfo_ = XCB_ATOM_NONE;
    // The tray's window while there is a tray.
    xcb_window_t manager_ = XCB_NONE;
    QPointer<QWidget> window_;
    xcb_window_t windowId_ = XCB_NONE;
    bool wanted_ = false;
    // The tray has taken the icon's window in (reparented it) and it is mapped there.
    bool embedded_ = false;
    bool mapped_ = false;
};

}  // namespace calc::app
