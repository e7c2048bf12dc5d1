// The copies' queue on a private session bus when the bus answers a copy only after the copy has
// stopped waiting (a bound of 0 makes every answer late): the copy leaves no place in the queue,
// so that no later copy finds a copy that has no Show object and cannot be asked, nor asks about
// it at all.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <string>

#include "bus_rendezvous.h"
#include "calc_project.h"

namespace calc::app {
namespace {

constexpr int kWaitMs = 10000;

// The copies queued for the copies' name, first come first, as the bus now has them.
QStringList QueuedCopies(const QDBusConnection& bus) {
    QDBusMessage list = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListQueuedOwners"));
    list << QStringLiteral(CALC_APP_ID ".Instance");
    const QDBusMessage reply = bus.call(list, QDBus::Block, kWaitMs);
    // A name nobody queues for has no owners to list.
    if (reply.type() != QDBusMessage::ReplyMessage) return {};
    return reply.arguments().value(0).toStringList();
}

TEST(BusRendezvous, ACopyThatStoppedWaitingLeavesNoPlaceInTheQueue) {
    const QDBusConnection late =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("late"));
    ASSERT_TRUE(late.isConnected());
    ASSERT_FALSE(JoinRunningCopies(late, std::chrono::milliseconds(0)).joined);
    // The bus carries out one connection's requests in their order: this list comes after
    // whatever the copy sent.
    EXPECT_FALSE(QueuedCopies(late).contains(late.baseService()))
        << "the copy that stopped waiting is left queued";

    const QDBusConnection later =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("later"));
    ASSERT_TRUE(later.isConnected());
    const BusRendezvous rendezvous = JoinRunningCopies(later);
    ASSERT_TRUE(rendezvous.joined);
    EXPECT_TRUE(rendezvous.copiesAhead.empty())
        << "a later copy found the copy that stopped waiting, and would ask about it";
}

}  // namespace
}  // namespace calc::app
