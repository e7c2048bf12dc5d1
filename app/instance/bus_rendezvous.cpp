#include "bus_rendezvous.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <chrono>

#include "activation_token.h"
#include "calc_project.h"
#include "session_bus.h"

namespace calc::app {
namespace {

// The name every running copy queues for; its first owner is the oldest copy still running.
const QString kQueueName = QStringLiteral(CALC_APP_ID ".Instance");
const QString kObjectPath = QStringLiteral("/io/github/calculator/Calculator");
const QString kInterface = QStringLiteral("io.github.calculator.Calculator.Instance");

// Waits for the reply within `wait`, with the event loop running; false when none came.
bool AwaitReply(const QDBusPendingCall& call, std::chrono::milliseconds wait = kBusWait) {
    if (call.isFinished()) return !call.isError();
    QDBusPendingCallWatcher watcher(call);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return watcher.isFinished() && !watcher.isError();
}

QDBusPendingCall RequestQueueName(const QDBusConnection& bus) {
    QDBusMessage request = BusDaemonCall(QStringLiteral("RequestName"));
    // No flags: queue behind the copies already running, and never take the name from one.
    request << kQueueName << 0U;
    return bus.asyncCall(request, static_cast<int>(kBusWait.count()));
}

QDBusPendingCall ReleaseQueueName(const QDBusConnection& bus) {
    QDBusMessage release = BusDaemonCall(QStringLiteral("ReleaseName"));
    release << kQueueName;
    return bus.asyncCall(release, static_cast<int>(kBusWait.count()));
}

}  // namespace

BusRendezvous JoinRunningCopies(const QDBusConnection& bus, std::chrono::milliseconds wait) {
    BusRendezvous rendezvous;
    if (!bus.isConnected()) return rendezvous;
    // The bus carries out the requests of one connection in their order: a release sent after
    // the request that timed out takes the copy out of the queue, whenever the bus gets to them.
    const auto giveUp = [&] {
        ReleaseQueueName(bus);
        return rendezvous;
    };
    if (!AwaitReply(RequestQueueName(bus), wait)) return giveUp();

    QDBusMessage list = BusDaemonCall(QStringLiteral("ListQueuedOwners"));
    list << kQueueName;
    QDBusPendingReply<QStringList> owners = bus.asyncCall(list, static_cast<int>(kBusWait.count()));
    if (!AwaitReply(owners, wait)) return giveUp();

    rendezvous.joined = true;
    rendezvous.ownName = bus.baseService();
    const QStringList names = owners.value();
    const auto own = std::find(names.begin(), names.end(), rendezvous.ownName);
    for (auto it = names.begin(); it != own; ++it)
        rendezvous.copiesAhead.push_back(it->toStdString());
    return rendezvous;
}

void JoinRunningCopiesLate(const QDBusConnection& bus) {
    if (bus.isConnected()) RequestQueueName(bus);
}

void LeaveRunningCopies(const QDBusConnection& bus) {
    if (bus.isConnected()) AwaitReply(ReleaseQueueName(bus));
}

bool SendShowRequestOverBus(const QDBusConnection& bus, const QString& copy,
                            const UserActivation& request) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(copy, kObjectPath, kInterface, QStringLiteral("Show"));
    call << request.activationToken << static_cast<uint>(request.userTime);
    // The copy has its name already: the bus must not start anything for it.
    call.setAutoStartService(false);
    return AwaitReply(bus.asyncCall(call, static_cast<int>(kBusWait.count())));
}

BusShowRequestListener::BusShowRequestListener(const QDBusConnection& bus, Handler handler)
    : bus_(bus), handler_(std::move(handler)) {
    bus_.registerObject(kObjectPath, this, QDBusConnection::ExportScriptableSlots);
}

BusShowRequestListener::~BusShowRequestListener() {
    if (bus_.isConnected()) bus_.unregisterObject(kObjectPath);
}

void BusShowRequestListener::Show(const QString& activationToken, uint userTime) {
    const QString token = CheckedActivationToken(activationToken);
    if (token != activationToken) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("not an activation token"));
    }
    // After the answer has gone: showing a window may take a while.
    QTimer::singleShot(0, this,
                       [this, request = UserActivation{userTime, token}] { handler_(request); });
}

}  // namespace calc::app
