#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "user_activation.h"

// Copies of the program find each other on the session bus, whatever window system each one runs
// on: every copy queues for one well-known name, and the bus, which carries out one request at a
// time, tells each copy which copies queued before it. Of two copies started at the same instant,
// exactly one finds the other.
namespace calc::app {

struct BusRendezvous {
    bool joined = false;  // this copy is in the queue: it can be found, and it found the others
    QString ownName;      // this copy's unique name on the bus
    // The unique names of the copies that queued before this one, first come first.
    std::vector<std::string> copiesAhead;
};

// How long a copy waits for the bus, or for the copy it asks to show its window.
inline constexpr std::chrono::milliseconds kBusWait{2000};

// Queues this copy for the name and lists the copies ahead of it. Waits for the bus `wait` at
// most; a bus that does not answer in time counts as none, and the copy then leaves the queue
// again (without waiting), so that no later copy finds a copy that cannot be asked. Not joined
// without a session bus.
BusRendezvous JoinRunningCopies(const QDBusConnection& bus,
                                std::chrono::milliseconds wait = kBusWait);

// Queues this copy for the name without waiting, for a copy whose bus came after its start: later
// copies find it; it asks about none.
void JoinRunningCopiesLate(const QDBusConnection& bus);

// Takes this copy out of the queue, so that later copies no longer find it. Waits for the bus a
// bounded time.
void LeaveRunningCopies(const QDBusConnection& bus);

// Asks the copy of unique name `copy` to show its window for the user's answer `request`; waits a
// bounded time for its answer, so that the request has left before this copy ends. False when it
// did not answer in time.
bool SendShowRequestOverBus(const QDBusConnection& bus, const QString& copy,
                            const UserActivation& request);

// While it lives, takes the show requests that later copies send over the bus, and hands them to
// `handler` from the event loop. A request's activation token is checked (see
// activation_token.h): one that is no token is answered with an error, and the window is shown
// without it.
class BusShowRequestListener final : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.calculator.Calculator.Instance")

  public:
    using Handler = std::function<void(const UserActivation&)>;
    BusShowRequestListener(const QDBusConnection& bus, Handler handler);
    ~BusShowRequestListener() override;
    BusShowRequestListener(const BusShowRequestListener&) = delete;
    BusShowRequestListener& operator=(const BusShowRequestListener&) = delete;

  public slots:
    Q_SCRIPTABLE void Show(const QString& activationToken, uint userTime);

  private:
    QDBusConnection bus_;
    Handler handler_;
};

}  // namespace calc::app
