// The tray icon's D-Bus side on a private session bus, seen from a second connection as a
// notification area sees it: the exported menu (com.canonical.dbusmenu) and the item's requests.
#include <gtest/gtest.h>

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include "dbus_menu.h"
#include "dbus_types.h"
#include "status_notifier_item.h"

namespace calc::app {
namespace {

constexpr int kWaitMs = 10000;
const QString kMenuPath = QStringLiteral("/TestMenu");

// A connection of its own, as another program's; answers are awaited with the event loop
// running, since the exported objects answer on it.
class BusClient {
  public:
    explicit BusClient(const QString& name = QStringLiteral("notification-area"))
        : name_(name), bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)) {}
    ~BusClient() { QDBusConnection::disconnectFromBus(name_); }

    QDBusMessage Call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QDBusConnection::sessionBus().baseService(), path, interface, method);
        call.setArguments(arguments);
        QDBusPendingCall pending = bus_.asyncCall(call);
        EXPECT_TRUE(QTest::qWaitFor([&] { return pending.isFinished(); }, kWaitMs));
        return pending.reply();
    }

    QDBusMessage Menu(const QString& method, const QVariantList& arguments = {}) {
        return Call(kMenuPath, QStringLiteral("com.canonical.dbusmenu"), method, arguments);
    }

    bool connected() const { return bus_.isConnected(); }

  private:
    QString name_;
    QDBusConnection bus_;
};

template <typename T>
T Argument(const QDBusMessage& reply, int index) {
    return qdbus_cast<T>(reply.arguments().value(index));
}

class DBusMenuTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus";
        ASSERT_TRUE(client_.connected());
        show_ = menu_.addAction(QStringLiteral("&Show_it"));
        menu_.addSeparator();
        menu_.addAction(QStringLiteral("Salt && pepper"));
        menu_.addAction(QStringLiteral("Disabled"))->setEnabled(false);
        menu_.addAction(QStringLiteral("Hidden"))->setVisible(false);
        exported_.emplace(
            menu_, [this] { ++openings_; }, nullptr);
        ASSERT_TRUE(QDBusConnection::sessionBus().registerObject(
            kMenuPath, &*exported_, QDBusConnection::ExportScriptableContents));
    }
    void TearDown() override { QDBusConnection::sessionBus().unregisterObject(kMenuPath); }

    DBusMenuLayoutItem Layout(int parent, int depth, const QStringList& names = {}) {
        const QDBusMessage reply =
            client_.Menu(QStringLiteral("GetLayout"), {parent, depth, QVariant::fromValue(names)});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        return Argument<DBusMenuLayoutItem>(reply, 1);
    }

    QMenu menu_;
    QAction* show_ = nullptr;
    int openings_ = 0;
    std::optional<DBusMenu> exported_;
    BusClient client_;
};

TEST_F(DBusMenuTest, LayoutListsTheEntriesInOrderWithDBusMenuLabels) {
    const DBusMenuLayoutItem root = Layout(0, -1);
    EXPECT_EQ(root.id, 0);
    EXPECT_EQ(root.properties.value("children-display").toString(), "submenu");
    ASSERT_EQ(root.children.size(), 5);
    const QList<QVariantMap> expected = {
        {{"label", "_Show__it"}},
        {{"type", "separator"}},
        {{"label", "Salt & pepper"}},
        {{"label", "Disabled"}, {"enabled", false}},
        // Qt disables an action that it hides.
        {{"label", "Hidden"}, {"enabled", false}, {"visible", false}},
    };
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(root.children[i].id, i + 1);
        EXPECT_EQ(root.children[i].properties, expected[i]) << "entry " << i + 1;
        EXPECT_TRUE(root.children[i].children.isEmpty());
    }
}

TEST_F(DBusMenuTest, LayoutKeepsToTheAskedDepthAndProperties) {
    EXPECT_TRUE(Layout(0, 0).children.isEmpty()) << "depth 0: the menu alone";
    const DBusMenuLayoutItem labels = Layout(0, 1, {QStringLiteral("label")});
    ASSERT_EQ(labels.children.size(), 5);
    EXPECT_TRUE(labels.properties.isEmpty());
    EXPECT_TRUE(labels.children[1].properties.isEmpty()) << "a separator has no label";
    EXPECT_EQ(labels.children[3].properties, (QVariantMap{{"label", "Disabled"}}));
    const DBusMenuLayoutItem entry = Layout(3, -1);
    EXPECT_EQ(entry.id, 3);
    EXPECT_EQ(entry.properties.value("label").toString(), "Salt & pepper");
}

TEST_F(DBusMenuTest, UnknownEntriesAreRefused) {
    EXPECT_EQ(client_.Menu(QStringLiteral("GetLayout"), {9, -1, QStringList()}).type(),
              QDBusMessage::ErrorMessage);
    EXPECT_EQ(client_
                  .Menu(QStringLiteral("Event"),
                        {9, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u})
                  .type(),
              QDBusMessage::ErrorMessage);
    const QDBusMessage noEntry = client_.Menu(QStringLiteral("GetProperty"), {9, "label"});
    EXPECT_EQ(noEntry.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(noEntry.errorMessage(), "No menu entry 9");
    const QDBusMessage noType = client_.Menu(QStringLiteral("GetProperty"), {1, "type"});
    EXPECT_EQ(noType.type(), QDBusMessage::ErrorMessage)
        << "an entry that is not a separator has no type";
    EXPECT_EQ(noType.errorName(), "org.freedesktop.DBus.Error.UnknownProperty")
        << "the entry exists: " << noType.errorMessage().toStdString();
    EXPECT_EQ(Argument<QDBusVariant>(client_.Menu(QStringLiteral("GetProperty"), {1, "label"}), 0)
                  .variant()
                  .toString(),
              "_Show__it");
    const QDBusMessage group = client_.Menu(
        QStringLiteral("GetGroupProperties"),
        {QVariant::fromValue(QList<int>{0, 1, 9}), QVariant::fromValue(QStringList())});
    const auto items = Argument<QList<DBusMenuItem>>(group, 0);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].id, 0);
    EXPECT_EQ(items[1].id, 1);
    EXPECT_EQ(items[1].properties.value("label").toString(), "_Show__it");
}

TEST_F(DBusMenuTest, ClickedTriggersTheEntry) {
    QSignalSpy triggered(show_, &QAction::triggered);
    const QDBusMessage reply =
        client_.Menu(QStringLiteral("Event"),
                     {1, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(QTest::qWaitFor([&] { return triggered.size() == 1; }, kWaitMs));

    DBusMenuEvent hover{1, QStringLiteral("hovered"), QDBusVariant(0), 0};
    DBusMenuEvent click{1, QStringLiteral("clicked"), QDBusVariant(0), 0};
    DBusMenuEvent unknown{9, QStringLiteral("clicked"), QDBusVariant(0), 0};
    const QDBusMessage group =
        client_.Menu(QStringLiteral("EventGroup"),
                     {QVariant::fromValue(QList<DBusMenuEvent>{hover, click, unknown})});
    EXPECT_EQ(Argument<QList<int>>(group, 0), QList<int>{9});
    // The entries' work is queued together, so a third would be counted by now.
    EXPECT_TRUE(QTest::qWaitFor([&] { return triggered.size() >= 2; }, kWaitMs));
    EXPECT_EQ(triggered.size(), 2) << "one click in the group, the hover does nothing";
}

TEST_F(DBusMenuTest, OpeningIsReportedAndTheOpenStateFollowsTheHost) {
    EXPECT_FALSE(Argument<bool>(client_.Menu(QStringLiteral("AboutToShow"), {0}), 0))
        << "the layout never needs updating";
    EXPECT_EQ(openings_, 1);
    EXPECT_FALSE(exported_->OpenInHost()) << "about to show is not yet shown";
    const QVariant data = QVariant::fromValue(QDBusVariant(0));
    client_.Menu(QStringLiteral("Event"), {0, QStringLiteral("opened"), data, 0u});
    EXPECT_EQ(openings_, 2);
    EXPECT_TRUE(exported_->OpenInHost());
    client_.Menu(QStringLiteral("Event"), {0, QStringLiteral("closed"), data, 0u});
    EXPECT_FALSE(exported_->OpenInHost());
}

// A notification area that ends while it shows the menu never says that it closed it.
TEST_F(DBusMenuTest, TheOpenStateEndsWithTheHostThatOpenedTheMenu) {
    const QVariant data = QVariant::fromValue(QDBusVariant(0));
    {
        BusClient leaving(QStringLiteral("leaving-notification-area"));
        leaving.Call(kMenuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("Event"),
                     {0, QStringLiteral("opened"), data, 0u});
        EXPECT_TRUE(exported_->OpenInHost());
    }
    EXPECT_TRUE(QTest::qWaitFor([this] { return !exported_->OpenInHost(); }, kWaitMs))
        << "the menu is still taken for open in a notification area that has left the bus";
}

// The item's requests, as a host makes them.
TEST(StatusNotifierItemTest, ContextMenuAsksForTheMenuUnlessTheHostShowsItsOwn) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus";
    QMenu menu;
    menu.addAction(QStringLiteral("Entry"));
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    StatusNotifierItem item(QStringLiteral("Tip"), QIcon(pixmap), menu,
                            QDBusConnection::sessionBus(), nullptr);
    EXPECT_FALSE(item.Shown()) << "no watcher on this bus";
    QSignalSpy asked(&item, &StatusNotifierItem::ContextMenuRequested);
    QSignalSpy activated(&item, &StatusNotifierItem::ActivateRequested);
    BusClient host;
    const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
    const QString itemPath = QStringLiteral("/StatusNotifierItem");

    host.Call(itemPath, itemInterface, QStringLiteral("ContextMenu"), {600, 400});
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].toPoint(), QPoint(600, 400));

    const QDBusMessage menuPath =
        host.Call(itemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                  QStringLiteral("Get"), {itemInterface, QStringLiteral("Menu")});
    const QString path =
        qdbus_cast<QDBusObjectPath>(menuPath.arguments().value(0).value<QDBusVariant>().variant())
            .path();
    const QVariant data = QVariant::fromValue(QDBusVariant(0));
    const QString dbusmenu = QStringLiteral("com.canonical.dbusmenu");
    host.Call(path, dbusmenu, QStringLiteral("Event"), {0, QStringLiteral("opened"), data, 0u});
    host.Call(itemPath, itemInterface, QStringLiteral("ContextMenu"), {10, 20});
    EXPECT_EQ(asked.size(), 1) << "ignored while the host shows the menu";
    host.Call(path, dbusmenu, QStringLiteral("Event"), {0, QStringLiteral("closed"), data, 0u});
    host.Call(itemPath, itemInterface, QStringLiteral("ContextMenu"), {10, 20});
    EXPECT_EQ(asked.size(), 2);

    host.Call(itemPath, itemInterface, QStringLiteral("SecondaryActivate"), {0, 0});
    EXPECT_EQ(activated.size(), 0) << "the middle button does nothing";
    host.Call(itemPath, itemInterface, QStringLiteral("Activate"), {0, 0});
    ASSERT_EQ(activated.size(), 1);
    EXPECT_EQ(activated[0][0].toString(), QString()) << "no token was provided";

    // A Wayland host's token goes with the activation that follows it, and with that one only.
    host.Call(itemPath, itemInterface, QStringLiteral("ProvideXdgActivationToken"),
              {QStringLiteral("token-of-the-click")});
    host.Call(itemPath, itemInterface, QStringLiteral("Activate"), {0, 0});
    host.Call(itemPath, itemInterface, QStringLiteral("Activate"), {0, 0});
    ASSERT_EQ(activated.size(), 3);
    EXPECT_EQ(activated[1][0].toString(), QStringLiteral("token-of-the-click"));
    EXPECT_EQ(activated[2][0].toString(), QString());
}

}  // namespace
}  // namespace calc::app
