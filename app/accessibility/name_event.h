#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QDBusConnection;
class QVersionNumber;

namespace calc::app {

// Who tells screen readers that an accessible name has changed.
enum class NameEvent {
    Qts,          // Qt's accessibility bridge, as for any widget
    Replacement,  // the program, with Qt's own event held back
};

// Qt 6.4's AT-SPI bridge reports a new name with a reference to the object in place of the name,
// on which screen readers fail; later bridges send the name itself. The replacement names the
// object by the bridge's path for it, which Qt does not document. So it is chosen only on the Qt
// it was checked on, 6.4 (Debian 12 has 6.4.2), and only while the bridge serves its objects
// under that path; `bridgeServesPath` is asked only then.
NameEvent ChooseNameEvent(const QVersionNumber& qt, const std::function<bool()>& bridgeServesPath);

// The name of the connection Qt 6.4's bridge keeps to the accessibility bus.
QString BridgeConnectionName();
// The paths under which Qt 6.4's bridge serves the object of unique id `id`, and the application.
QString BridgeObjectPath(QAccessible::Id id);
QString BridgeApplicationPath();

// Whether `bridge` has an object registered at `path`: a look at the connection's own table, with
// nothing sent over the bus.
bool ServesObjectAt(const QDBusConnection& bridge, const QString& path);

}  // namespace calc::app
