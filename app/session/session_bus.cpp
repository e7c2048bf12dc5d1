#include "session_bus.h"

#include <QMetaObject>
#include <QSocketNotifier>
#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "bus_handshake.h"
#include "window_system.h"

namespace calc::app {
namespace {

using Clock = std::chrono::steady_clock;

const QString kConnectionName = QStringLiteral("calculator-session");
constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
// An address that libdbus refuses at once: what the toolkit finds while the daemon is silent.
constexpr const char* kNoBusAddress = "disabled:";

}  // namespace

// A connection made on a thread of its own (libdbus waits for the daemon without a bound), which
// the start takes if it comes in time, and the event loop otherwise.
struct SessionBus::Opening {
    std::mutex mutex;
    std::condition_variable finished;
    std::optional<QDBusConnection> connection;
    bool late = false;  // the start has gone on without it
};

QDBusMessage BusDaemonCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                          QStringLiteral("/org/freedesktop/DBus"),
                                          QStringLiteral("org.freedesktop.DBus"), method);
}

SessionBus& SessionBus::Get() {
    // Lives as long as the program: a connection may still be on its way as the program ends.
    static SessionBus* const bus = [] {
        auto* opened = new SessionBus;
        opened->Open();
        return opened;
    }();
    return *bus;
}

SessionBus::SessionBus() = default;

void SessionBus::Open() {
    if (!OnDesktop()) return;
    const auto deadline = Clock::now() + kBusAnswerWait;
    const QString address = qEnvironmentVariable(kAddressVariable);
    const std::optional<std::string> socket = LocalSocketOf(address.toStdString());
    if (!socket) {
        // A transport the handshake does not know: the thread's own bound is all there is.
        ConnectOffThread(address, deadline);
        return;
    }
    auto handshake = std::make_shared<BusHandshake>(*socket);
    // No daemon listens: no bus, as when none is named.
    if (handshake->Started() == BusHandshake::Start::Refused) return;
    if (handshake->AwaitAnswer(deadline)) {
        ConnectOffThread(address, deadline);
        return;
    }
    // The daemon is silent. The toolkit would look for it without a bound, so it finds none;
    // the program joins the bus once the daemon answers.
    qputenv(kAddressVariable, kNoBusAddress);
    auto* answered = new QSocketNotifier(handshake->Socket(), QSocketNotifier::Read, this);
    connect(answered, &QSocketNotifier::activated, this, [this, answered, handshake, address] {
        answered->setEnabled(false);
        answered->deleteLater();
        ConnectOffThread(address, Clock::now());
    });
}

void SessionBus::ConnectOffThread(const QString& address, Clock::time_point deadline) {
    auto opening = std::make_shared<Opening>();
    std::thread([this, opening, address] {
        const QDBusConnection connection =
            address.isEmpty()
                ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, kConnectionName)
                : QDBusConnection::connectToBus(address, kConnectionName);
        const std::lock_guard lock(opening->mutex);
        opening->connection = connection;
        if (opening->late) {
            QMetaObject::invokeMethod(
                this,
                [this, connection] {
                    Take(connection);
                    if (Connected()) emit Arrived();
                },
                Qt::QueuedConnection);
        }
        opening->finished.notify_all();
    }).detach();
    std::unique_lock lock(opening->mutex);
    if (opening->finished.wait_until(lock, deadline,
                                     [&] { return opening->connection.has_value(); })) {
        Take(*opening->connection);
        return;
    }
    opening->late = true;
}

void SessionBus::Take(const QDBusConnection& connection) {
    if (!connection.isConnected()) return;
    connection_ = connection;
    // libdbus tells of the daemon's going by a signal of its own, which never crosses the bus.
    connection_.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                        QStringLiteral("org.freedesktop.DBus.Local"),
                        QStringLiteral("Disconnected"), this, SLOT(OnDisconnected()));
}

void SessionBus::OnDisconnected() {
    connection_ = QDBusConnection(QString());
    emit Lost();
}

}  // namespace calc::app
