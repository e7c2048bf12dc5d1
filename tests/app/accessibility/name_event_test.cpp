// Who tells a screen reader of a new name of the focus holder: the choice by Qt's version and the
// bridge's paths, and on a private session bus, a connection set up as Qt 6.4's bridge sets up
// its own (the same name, its objects registered under a path), with the objects where the
// program expects them and where a later Qt might put them. The program's own event goes on the
// bus only where it names an object the bridge serves. (That Qt's own event is then spoken, and
// spoken once, is seen through the real bridge by spoken_events.py.)
#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QVersionNumber>

#include <gtest/gtest.h>

#include <vector>

#include "name_event.h"
#include "screen_reader.h"

namespace calc::app {
namespace {

struct GateCase {
    const char* qt;
    bool bridgeServesPath;
    NameEvent chosen;
    bool pathAsked;
};

void PrintTo(const GateCase& c, std::ostream* out) {
    *out << c.qt << (c.bridgeServesPath ? " with" : " without") << " the expected paths";
}

class NameEventChoice : public testing::TestWithParam<GateCase> {};

// The replacement only on the Qt it was checked on, and there only where the bridge's paths are
// the expected ones; the bridge is looked at only on that Qt.
TEST_P(NameEventChoice, ReplacementOnlyOnTheCheckedQtWithItsPaths) {
    const GateCase& c = GetParam();
    int asked = 0;
    const NameEvent chosen = ChooseNameEvent(QVersionNumber::fromString(QLatin1String(c.qt)), [&] {
        ++asked;
        return c.bridgeServesPath;
    });
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(asked > 0, c.pathAsked);
}

INSTANTIATE_TEST_SUITE_P(Table, NameEventChoice,
                         testing::Values(GateCase{"6.4.2", true, NameEvent::Replacement, true},
                                         GateCase{"6.4.0", true, NameEvent::Replacement, true},
                                         GateCase{"6.4.3", true, NameEvent::Replacement, true},
                                         GateCase{"6.4.2", false, NameEvent::Qts, true},
                                         GateCase{"6.3.2", true, NameEvent::Qts, false},
                                         GateCase{"6.5.0", true, NameEvent::Qts, false},
                                         GateCase{"6.8.0", true, NameEvent::Qts, false},
                                         GateCase{"7.4.0", true, NameEvent::Qts, false},
                                         GateCase{"5.15.2", true, NameEvent::Qts, false}));

// Objects served under a path and all below it, as Qt's bridge serves its accessible objects.
class ServedObjects : public QDBusVirtualObject {
  public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage&, const QDBusConnection&) override { return false; }
};

constexpr int kWaitMs = 10000;
const QString kEventInterface = QStringLiteral("org.a11y.atspi.Event.Object");

// The names in the AT-SPI name events on the bus, as a screen reader hears them, and the end
// mark that a test sends after them.
class EventListener : public QObject {
    Q_OBJECT
  public:
    std::vector<QString> names;
    std::vector<QString> paths;
    bool ended = false;

  public slots:
    void Receive(const QDBusMessage& message) {
        if (message.member() == QLatin1String("End")) {
            ended = true;
        } else if (message.arguments().value(0).toString() == QLatin1String("accessible-name")) {
            names.push_back(
                qdbus_cast<QDBusVariant>(message.arguments().value(3)).variant().toString());
            paths.push_back(message.path());
        }
    }
};

class NameReportTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus";
        ASSERT_TRUE(bridge_.isConnected());
        ASSERT_TRUE(QDBusConnection::sessionBus().connect(QString(), QString(), kEventInterface,
                                                          QString(), &listener_,
                                                          SLOT(Receive(QDBusMessage))));
        // The bus applies the listener's match rule once it has answered a later call.
        ASSERT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QDBusConnection::sessionBus().baseService()));
    }
    void TearDown() override {
        if (!servedUnder_.isEmpty()) bridge_.unregisterObject(servedUnder_);
        QDBusConnection::disconnectFromBus(BridgeConnectionName());
    }

    void ServeObjectsUnder(const QString& path) {
        servedUnder_ = path;
        ASSERT_TRUE(bridge_.registerVirtualObject(path, &objects_, QDBusConnection::SubPath));
    }

    // The names sent on the bus up to now: a last signal from the bridge's connection arrives
    // after all it sent before.
    std::vector<QString> NamesOnTheBus() {
        bridge_.send(QDBusMessage::createSignal(QStringLiteral("/end"), kEventInterface,
                                                QStringLiteral("End")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return listener_.ended; }, kWaitMs));
        return listener_.names;
    }

    QString HolderPath() {
        return BridgeObjectPath(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&holder_)));
    }

    QDBusConnection bridge_ =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, BridgeConnectionName());
    QPushButton holder_;

    EventListener listener_;

  private:
    ServedObjects objects_;
    QString servedUnder_;
};

bool OnCheckedQt() {
    const QVersionNumber qt = QLibraryInfo::version();
    return qt.majorVersion() == 6 && qt.minorVersion() == 4;
}

// Where the bridge serves its objects as Qt 6.4's does, the name goes on the bus from the
// bridge's connection, once, for the object at the path the bridge gives the holder; on another
// Qt, the bridge's own event stands.
TEST_F(NameReportTest, TheProgramsEventAtTheExpectedPaths) {
    ServeObjectsUnder(QStringLiteral("/org/a11y/atspi/accessible"));
    EXPECT_TRUE(ServesObjectAt(bridge_, BridgeApplicationPath()));
    SpeakAsName(holder_, QStringLiteral("56"));
    const std::vector<QString> expected =
        OnCheckedQt() ? std::vector<QString>{QStringLiteral("56")} : std::vector<QString>{};
    EXPECT_EQ(NamesOnTheBus(), expected);
    EXPECT_EQ(listener_.paths, std::vector<QString>(expected.size(), HolderPath()));
    EXPECT_EQ(holder_.accessibleName(), QStringLiteral("56"));
}

// A bridge of the same name whose objects are elsewhere, as a later Qt might have it: an event of
// the program's would name no object, so none is sent and Qt's own stands.
TEST_F(NameReportTest, NoneWhereTheObjectsAreElsewhere) {
    ServeObjectsUnder(QStringLiteral("/org/a11y/atspi/object"));
    EXPECT_FALSE(ServesObjectAt(bridge_, HolderPath()));
    SpeakAsName(holder_, QStringLiteral("56"));
    EXPECT_TRUE(NamesOnTheBus().empty());
    EXPECT_EQ(holder_.accessibleName(), QStringLiteral("56"));
}

// No bridge connected: nothing to look at, and the name is set all the same.
TEST(NameReport, WithoutABridge) {
    EXPECT_FALSE(ServesObjectAt(QDBusConnection(BridgeConnectionName()), BridgeApplicationPath()));
    QPushButton holder;
    SpeakAsName(holder, QStringLiteral("7"));
    EXPECT_EQ(holder.accessibleName(), QStringLiteral("7"));
}

}  // namespace
}  // namespace calc::app

#include "name_event_test.moc"
