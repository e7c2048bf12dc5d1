#pragma once

#include <QDBusContext>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

#include "dbus_types.h"

class QAction;
class QMenu;

namespace calc::app {

// A menu's entries exported over D-Bus (com.canonical.dbusmenu), for notification areas that
// draw an item's menu themselves. Entry n of the menu has the id n + 1, the menu itself the id 0;
// an entry chosen there ("clicked") triggers its action. The entries are read from the menu at
// each request, so the texts stay those of the actions; they do not change while the program
// runs, so the menu sends no signals.
class DBusMenu : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ Version)
    Q_PROPERTY(QString TextDirection READ TextDirection)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(QStringList IconThemePath READ IconThemePath)

  public:
    // `opening` runs when the notification area is about to show the menu.
    DBusMenu(QMenu& menu, std::function<void()> opening, QObject* parent);

    // The notification area has said that it shows the menu ("opened"), and has neither said
    // that it closed it again nor left the bus since. Many never say either.
    bool OpenInHost() const { return openInHost_; }

    uint Version() const { return 3; }
    QString TextDirection() const;
    QString Status() const { return QStringLiteral("normal"); }
    QStringList IconThemePath() const { return {}; }

  public Q_SLOTS:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                calc::app::DBusMenuLayoutItem& layout);
    Q_SCRIPTABLE QList<calc::app::DBusMenuItem> GetGroupProperties(
        const QList<int>& ids, const QStringList& propertyNames);
    Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString& name);
    Q_SCRIPTABLE void Event(int id, const QString& eventId, const QDBusVariant& data,
                            uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const QList<calc::app::DBusMenuEvent>& events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

  private:
    QAction* ActionOf(int id) const;
    bool Exists(int id) const { return id == 0 || ActionOf(id) != nullptr; }
    QVariantMap PropertiesOf(int id, const QStringList& names) const;
    bool HandleEvent(int id, const QString& eventId);
    void RefuseUnknownId(int id);
    void RefuseUnknownProperty(int id, const QString& name);
    void NoteOpened();

    QMenu& menu_;
    std::function<void()> opening_;
    bool openInHost_ = false;
    // The connection of the notification area that opened the menu.
    QDBusServiceWatcher openedBy_;
};

}  // namespace calc::app
