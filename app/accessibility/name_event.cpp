#include "name_event.h"

#include <QDBusConnection>
#include <QVersionNumber>

namespace calc::app {
namespace {

const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

}  // namespace

NameEvent ChooseNameEvent(const QVersionNumber& qt, const std::function<bool()>& bridgeServesPath) {
    const bool checkedQt = qt.majorVersion() == 6 && qt.minorVersion() == 4;
    return checkedQt && bridgeServesPath() ? NameEvent::Replacement : NameEvent::Qts;
}

QString BridgeConnectionName() {
    return QStringLiteral("a11y");
}

QString BridgeObjectPath(QAccessible::Id id) {
    return kObjectPathPrefix + QString::number(id);
}

QString BridgeApplicationPath() {
    return kObjectPathPrefix + QLatin1String("root");
}

bool ServesObjectAt(const QDBusConnection& bridge, const QString& path) {
    return bridge.isConnected() && bridge.objectRegisteredAt(path) != nullptr;
}

}  // namespace calc::app
