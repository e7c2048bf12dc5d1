#include "dbus_menu.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QMenu>

#include <utility>

namespace calc::app {

namespace {
constexpr int kRootId = 0;
// The layout never changes, so it keeps its first revision.
constexpr uint kRevision = 1;

// The label in dbusmenu's form, where an underscore marks the mnemonic that Qt marks with "&"
// ("&&" being Qt's literal ampersand) and a literal underscore is doubled.
QString LabelOf(const QAction& action) {
    const QString text = action.text();
    QString label;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'&' && i + 1 < text.size()) {
            c = text[++i];
            if (c != u'&') label += u'_';
        }
        label += c;
        if (c == u'_') label += u'_';
    }
    return label;
}
}  // namespace

DBusMenu::DBusMenu(QMenu& menu, std::function<void()> opening, QObject* parent)
    : QObject(parent), menu_(menu), opening_(std::move(opening)) {
    RegisterTrayDBusTypes();
    openedBy_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    // A notification area that ends while it shows the menu never says that it closed it.
    connect(&openedBy_, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { openInHost_ = false; });
}

void DBusMenu::NoteOpened() {
    openInHost_ = true;
    if (calledFromDBus()) {
        openedBy_.setConnection(connection());
        openedBy_.setWatchedServices({message().service()});
    }
    opening_();
}

QString DBusMenu::TextDirection() const {
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

QAction* DBusMenu::ActionOf(int id) const {
    const QList<QAction*> actions = menu_.actions();
    return id >= 1 && id <= actions.size() ? actions[id - 1] : nullptr;
}

QVariantMap DBusMenu::PropertiesOf(int id, const QStringList& names) const {
    QVariantMap properties;
    if (id == kRootId) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const QAction* action = ActionOf(id)) {
        // Only what differs from dbusmenu's defaults (a standard entry, shown and enabled).
        if (action->isSeparator()) {
            properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            properties.insert(QStringLiteral("label"), LabelOf(*action));
        }
        if (!action->isEnabled()) properties.insert(QStringLiteral("enabled"), false);
        if (!action->isVisible()) properties.insert(QStringLiteral("visible"), false);
    }
    if (names.isEmpty()) return properties;
    QVariantMap asked;
    for (const QString& name : names) {
        if (properties.contains(name)) asked.insert(name, properties.value(name));
    }
    return asked;
}

void DBusMenu::RefuseUnknownId(int id) {
    if (calledFromDBus()) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No menu entry %1").arg(id));
    }
}

uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                         DBusMenuLayoutItem& layout) {
    if (!Exists(parentId)) {
        RefuseUnknownId(parentId);
        return kRevision;
    }
    layout = {parentId, PropertiesOf(parentId, propertyNames), {}};
    // The entries have no entries below them; only the menu itself has children.
    if (parentId == kRootId && recursionDepth != 0) {
        for (int id = 1; id <= menu_.actions().size(); ++id) {
            layout.children.append({id, PropertiesOf(id, propertyNames), {}});
        }
    }
    return kRevision;
}

QList<DBusMenuItem> DBusMenu::GetGroupProperties(const QList<int>& ids,
                                                 const QStringList& propertyNames) {
    QList<DBusMenuItem> items;
    for (const int id : ids) {
        if (Exists(id)) items.append({id, PropertiesOf(id, propertyNames)});
    }
    return items;
}

void DBusMenu::RefuseUnknownProperty(int id, const QString& name) {
    if (calledFromDBus()) {
        sendErrorReply(QDBusError::UnknownProperty,
                       QStringLiteral("Menu entry %1 has no property %2").arg(id).arg(name));
    }
}

QDBusVariant DBusMenu::GetProperty(int id, const QString& name) {
    if (!Exists(id)) {
        RefuseUnknownId(id);
        return QDBusVariant(QVariant(0));
    }
    const QVariantMap properties = PropertiesOf(id, {});
    if (!properties.contains(name)) {
        RefuseUnknownProperty(id, name);
        return QDBusVariant(QVariant(0));
    }
    return QDBusVariant(properties.value(name));
}

bool DBusMenu::HandleEvent(int id, const QString& eventId) {
    if (!Exists(id)) return false;
    if (id == kRootId) {
        if (eventId == QLatin1String("opened")) {
            NoteOpened();
        } else if (eventId == QLatin1String("closed")) {
            openInHost_ = false;
        }
        return true;
    }
    QAction* action = ActionOf(id);
    if (eventId == QLatin1String("clicked") && action->isEnabled() && !action->isSeparator()) {
        // The menu of the notification area is gone by now: the entry's work runs as from
        // the program's own menu, once this call is answered.
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    }
    return true;
}

void DBusMenu::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    if (!HandleEvent(id, eventId)) RefuseUnknownId(id);
}

QList<int> DBusMenu::EventGroup(const QList<DBusMenuEvent>& events) {
    QList<int> idErrors;
    for (const DBusMenuEvent& event : events) {
        if (!HandleEvent(event.id, event.eventId)) idErrors.append(event.id);
    }
    if (calledFromDBus() && !events.isEmpty() && idErrors.size() == events.size()) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such menu entries"));
    }
    return idErrors;
}

bool DBusMenu::AboutToShow(int id) {
    if (!Exists(id)) {
        RefuseUnknownId(id);
        return false;
    }
    if (id == kRootId) opening_();
    return false;
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    idErrors.clear();
    for (const int id : ids) {
        if (!Exists(id)) {
            idErrors.append(id);
        } else if (id == kRootId) {
            opening_();
        }
    }
    return {};
}

}  // namespace calc::app
