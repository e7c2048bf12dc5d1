#include "screen_reader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QLibraryInfo>
#include <QVersionNumber>
#include <QWidget>

#include "name_event.h"
#include "quiet_accessibility.h"

namespace calc::app {
namespace {

QAccessibleInterface* PlainWindowInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

// The AT-SPI event of a new name of the object at `path`, with the name itself.
void SendNameChange(const QDBusConnection& bridge, const QString& path, const QString& name) {
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    QDBusArgument application;
    application.beginStructure();
    application << bridge.baseService() << QDBusObjectPath(BridgeApplicationPath());
    application.endStructure();
    signal << QStringLiteral("accessible-name") << 0 << 0 << QVariant::fromValue(QDBusVariant(name))
           << QVariant::fromValue(application);
    bridge.send(signal);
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
    static const QVersionNumber qt = QLibraryInfo::version();
    // The bridge connects once a screen reader asks for it, so it is looked for each time.
    const QDBusConnection bridge(BridgeConnectionName());
    QString path;
    const auto bridgeServesPath = [&] {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&holder);
        if (accessible == nullptr) return false;
        path = BridgeObjectPath(QAccessible::uniqueId(accessible));
        return ServesObjectAt(bridge, path);
    };
    if (ChooseNameEvent(qt, bridgeServesPath) == NameEvent::Replacement) {
        {
            const QuietAccessibility quiet;
            holder.setAccessibleName(name);
        }
        SendNameChange(bridge, path, name);
    } else {
        holder.setAccessibleName(name);
    }
}

}  // namespace calc::app
