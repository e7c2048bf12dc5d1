// A notification area's watcher (org.kde.StatusNotifierWatcher) that the tests control, on the
// session bus:
//   silent    owns the watcher's name and object and never answers, as a hung panel or one
//             stopped in a debugger;
//   host      answers, and reports a host that draws the items from its start, as a watcher that
//             restarts while its host stays and has the host back at once; it takes the name over
//             from a watcher that allows it, as a panel started with --replace does. A line
//             "host-gone" on standard input ends the host: the watcher signals it and reports none.
// Prints "owned" once the name is its own. Ends on SIGTERM.
// Usage: stand_in_watcher silent|host
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QObject>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const QString kName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kPath = QStringLiteral("/StatusNotifierWatcher");

class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)

  public:
    bool IsStatusNotifierHostRegistered() const { return host_; }
    QStringList RegisteredStatusNotifierItems() const { return items_; }
    int ProtocolVersion() const { return 0; }

    void EndHost() {
        host_ = false;
        emit StatusNotifierHostUnregistered();
    }

  public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString& service) {
        if (!items_.contains(service)) items_.append(service);
        emit StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString&) {
        host_ = true;
        emit StatusNotifierHostRegistered();
    }

  Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierItemUnregistered(const QString& service);
    void StatusNotifierHostRegistered();
    void StatusNotifierHostUnregistered();

  private:
    bool host_ = true;
    QStringList items_;
};

int Fail(const char* message) {
    std::fprintf(stderr, "stand_in_watcher: %s\n", message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode != "silent" && mode != "host") return Fail("usage: stand_in_watcher silent|host");
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return Fail("no session bus");
    Watcher watcher;
    // The object first, so that every call after the name is taken reaches it.
    if (!bus.registerObject(kPath, &watcher, QDBusConnection::ExportAllContents))
        return Fail("cannot serve the watcher's object");
    const auto owned =
        bus.interface()->registerService(kName, QDBusConnectionInterface::ReplaceExistingService,
                                         QDBusConnectionInterface::AllowReplacement);
    if (!owned.isValid() || owned.value() != QDBusConnectionInterface::ServiceRegistered)
        return Fail("cannot own the watcher's name");
    std::puts("owned");
    std::fflush(stdout);

    if (mode == "silent") {
        // Calls to the object are answered on this thread, which never runs its event loop.
        for (;;)
            pause();
    }
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &watcher, [&] {
        char line[64] = {};
        const ssize_t length = read(STDIN_FILENO, line, sizeof line - 1);
        if (length <= 0) {
            input.setEnabled(false);
        } else if (std::strncmp(line, "host-gone", 9) == 0) {
            watcher.EndHost();
        }
    });
    return QCoreApplication::exec();
}

#include "stand_in_watcher.moc"
