#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QPoint>
#include <QString>

#include "calc_project.h"
#include "dbus_types.h"

class QDBusMessage;
class QDBusPendingCall;
class QDBusServiceWatcher;
class QIcon;
class QMenu;

namespace calc::app {

class DBusMenu;

// The program's item in a notification area that speaks the D-Bus StatusNotifierItem protocol
// (KDE Plasma, GNOME's AppIndicator extension, Cinnamon, MATE, LXQt, XFCE's status plugin,
// waybar). The item and its menu (see DBusMenu) are on the session bus from the start. Whenever a
// StatusNotifierWatcher is there, including one that starts or restarts later, the item
// registers with it; it is shown while the watcher reports a host that draws the items.
//
// Everything is driven by the bus's own notices: the watcher's and the hosts' names as they come
// and go, and the watcher's signals about hosts. Nothing polls, and nothing waits for an answer,
// neither the watcher's nor the bus daemon's: a watcher or a daemon that hangs leaves the window
// working. A bus that comes late is joined then (Attach); one that goes takes the item's place in
// the notification area with it (BusLost).
class StatusNotifierItem : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ Category)
    Q_PROPERTY(QString Id READ Id)
    Q_PROPERTY(QString Title READ Title)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(int WindowId READ WindowId)
    Q_PROPERTY(QString IconName READ IconName)
    Q_PROPERTY(QList<calc::app::DBusImage> IconPixmap READ IconPixmap)
    Q_PROPERTY(QString IconThemePath READ NoName)
    Q_PROPERTY(QString OverlayIconName READ NoName)
    Q_PROPERTY(QList<calc::app::DBusImage> OverlayIconPixmap READ NoImage)
    Q_PROPERTY(QString AttentionIconName READ NoName)
    Q_PROPERTY(QList<calc::app::DBusImage> AttentionIconPixmap READ NoImage)
    Q_PROPERTY(QString AttentionMovieName READ NoName)
    Q_PROPERTY(calc::app::DBusToolTip ToolTip READ ToolTip)
    Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ Menu)

  public:
    // `title` is the item's title and tip; `menu` is exported as the item's menu. On a bus
    // that is not connected the item does nothing and is never shown.
    StatusNotifierItem(const QString& title, const QIcon& icon, QMenu& menu,
                       const QDBusConnection& bus, QObject* parent);
    ~StatusNotifierItem() override;

    // What the notification area's watcher has told of a host that draws the items: nothing
    // yet (no answer so far), that there is none (or no watcher, or one that did not answer in
    // time), or that there is one.
    enum class Host { Unknown, None, Present };

    // Puts the item on `bus`, which has come since the item was made without one.
    void Attach(const QDBusConnection& bus);
    // The bus daemon has gone, and with it the watcher and the hosts: the item is shown nowhere.
    void BusLost();
    // Takes the item out of the notification area for good, as the program ends.
    void Withdraw();

    // A host shows the item: it is registered with a watcher that reports a host.
    bool Shown() const { return registered_ && host_ == Host::Present; }
    Host HostState() const { return host_; }

    QString Category() const { return QStringLiteral("ApplicationStatus"); }
    QString Id() const { return QStringLiteral(CALC_APP_ID); }
    QString Title() const { return title_; }
    QString Status() const { return QStringLiteral("Active"); }
    int WindowId() const { return 0; }
    // The icon travels as pixels: a themed name would need the program to be installed.
    QString IconName() const { return {}; }
    DBusImageList IconPixmap() const { return pixmaps_; }
    // The item has no overlay, attention icon or icon path of its own; hosts ask all the same.
    QString NoName() const { return {}; }
    DBusImageList NoImage() const { return {}; }
    DBusToolTip ToolTip() const { return {{}, {}, title_, {}}; }
    bool ItemIsMenu() const { return false; }
    QDBusObjectPath Menu() const;

  public Q_SLOTS:
    Q_SCRIPTABLE void Activate(int x, int y);
    Q_SCRIPTABLE void SecondaryActivate(int x, int y);
    Q_SCRIPTABLE void ContextMenu(int x, int y);
    Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);
    // A Wayland host's token for the click that is about to call Activate, with which the window
    // may take the focus. A text that is no token (see activation_token.h) is answered with an
    // error and counts as none.
    Q_SCRIPTABLE void ProvideXdgActivationToken(const QString& token);

  Q_SIGNALS:
    // For the program, not on the bus. The item sends no signals on the bus: its title, icon,
    // tip and status never change.
    // Shown() or HostState() has changed.
    void StateChanged();
    // With the token a host provided for this activation, if any.
    void ActivateRequested(const QString& activationToken);
    void ContextMenuRequested(QPoint near);
    // The notification area is about to show the menu its own way.
    void HostMenuOpening();

  private Q_SLOTS:
    void HostsChanged();

  private:
    void WatcherChanged(const QString& newOwner);
    void RegisterWithWatcher();
    void AskForHost();
    // Calls the watcher and hands its answer (or the error) to `answered`, unless the watcher
    // has changed meanwhile. Never waits.
    void CallWatcher(const QDBusMessage& call,
                     void (StatusNotifierItem::*answered)(const QDBusPendingCall&));
    void OnRegistered(const QDBusPendingCall& call);
    void OnHostAnswer(const QDBusPendingCall& call);
    void Update(bool registered, Host host);

    QDBusConnection bus_;
    QString service_;
    QString title_;
    DBusImageList pixmaps_;
    DBusMenu* menu_ = nullptr;
    QDBusServiceWatcher* watcher_ = nullptr;
    // Counts the watchers seen, so that a late answer of one that has gone is ignored.
    int generation_ = 0;
    bool registered_ = false;
    Host host_ = Host::Unknown;
    QString activationToken_;
};

}  // namespace calc::app
