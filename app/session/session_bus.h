#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

// The program's one connection to the session bus, opened so that a bus daemon that does not
// answer (stopped by a debugger, hung) never holds the window's thread: the bus counts as none
// until it answers, and its arrival and its loss are changes of state that the parts on the bus
// follow.
namespace calc::app {

// How long the start waits for the bus daemon to answer before the window goes on without it.
inline constexpr std::chrono::milliseconds kBusAnswerWait{1000};

// A call of `method` to the bus daemon itself (RequestName, ReleaseName, ...).
QDBusMessage BusDaemonCall(const QString& method);

class SessionBus final : public QObject {
    Q_OBJECT

  public:
    // The program's session bus, opened at the first call, which waits kBusAnswerWait at most.
    // Off a desktop's window systems (offscreen, minimal) there is none, so that such a window
    // stays off any bus. The first call comes before the toolkit looks for the bus itself (its
    // accessibility bridge does at the first widget): a daemon that has not answered by then is
    // hidden from the toolkit, which would wait for it without a bound.
    static SessionBus& Get();

    // The connection; one that is not connected while there is no bus.
    QDBusConnection Connection() const { return connection_; }
    bool Connected() const { return connection_.isConnected(); }

  signals:
    // The bus has answered after the start went on without it: Connection() is connected now.
    void Arrived();
    // The bus daemon has gone: Connection() is no longer connected, nor will it be again.
    void Lost();

  private slots:
    void OnDisconnected();

  private:
    struct Opening;

    SessionBus();
    void Open();
    void ConnectOffThread(const QString& address, std::chrono::steady_clock::time_point deadline);
    void Take(const QDBusConnection& connection);

    QDBusConnection connection_{QString()};
    std::shared_ptr<Opening> opening_;
};

}  // namespace calc::app
