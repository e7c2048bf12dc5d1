#pragma once

#include <QDBusArgument>
#include <QDBusVariant>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The structures that a notification-area item and its exported menu carry over D-Bus, with
// their marshalling. RegisterTrayDBusTypes() makes them known to Qt D-Bus before first use.
// Lists of them are spelt QList<...> in the exported signatures: Qt D-Bus finds types by the
// name written there, and an alias would be a name it does not know.
namespace calc::app {

// One image of an icon: ARGB32 pixels in network byte order, signature (iiay).
struct DBusImage {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};
using DBusImageList = QList<DBusImage>;

// The item's tooltip, signature (sa(iiay)ss).
struct DBusToolTip {
    QString iconName;
    DBusImageList image;
    QString title;
    QString text;
};

// One menu entry with its entries below it, signature (ia{sv}av).
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

// The properties of one menu entry, signature (ia{sv}).
struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};

// One event of a group of events, signature (isvu).
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

void RegisterTrayDBusTypes();

QDBusArgument& operator<<(QDBusArgument& argument, const DBusImage& image);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusImage& image);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusToolTip& tip);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);

}  // namespace calc::app

Q_DECLARE_METATYPE(calc::app::DBusImage)
Q_DECLARE_METATYPE(calc::app::DBusToolTip)
Q_DECLARE_METATYPE(calc::app::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(calc::app::DBusMenuItem)
Q_DECLARE_METATYPE(calc::app::DBusMenuEvent)
