#include "screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

#include "quiet_accessibility.h"

namespace calc::app {
namespace {

// Qt's AT-SPI bridge keeps its connection to the accessibility bus under this name, and names
// each accessible object by this prefix and its unique id.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

QAccessibleInterface* PlainWindowInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

// The AT-SPI event of a new name, with the name itself. Qt's bridge (6.4) sends a reference to the
// object in its place, on which screen readers fail.
void SendNameChange(QDBusConnection& bus, QWidget& widget, const QString& name) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (accessible == nullptr) return;
    QDBusMessage signal = QDBusMessage::createSignal(
        kObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(kObjectPathPrefix + QLatin1String("root"));
    application.endStructure();
    signal << QStringLiteral("accessible-name") << 0 << 0 << QVariant::fromValue(QDBusVariant(name))
           << QVariant::fromValue(application);
    bus.send(signal);
}

}  // namespace

void ShowPlainWindowsAsWindows() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(PlainWindowInterface);
        return true;
    }();
}

void SpeakAsName(QWidget& holder, const QString& text) {
    const QString name = text.isEmpty() ? QStringLiteral(" ") : text;
    if (holder.accessibleName() == name) return;
    QDBusConnection bridge(kBridgeConnection);
    if (bridge.isConnected()) {
        {
            // Qt's own report of the new name would come first and without it.
            const QuietAccessibility quiet;
            holder.setAccessibleName(name);
        }
        SendNameChange(bridge, holder, name);
    } else {
        holder.setAccessibleName(name);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!text.isEmpty()) {
        QAccessibleAnnouncementEvent announcement(&holder, text);
        QAccessible::updateAccessibility(&announcement);
    }
#endif
}

}  // namespace calc::app
