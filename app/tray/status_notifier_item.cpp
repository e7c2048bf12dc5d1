#include "status_notifier_item.h"

#include <utility>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QtEndian>

#include "activation_token.h"
#include "dbus_menu.h"
#include "session_bus.h"

namespace calc::app {

namespace {
const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kWatcherInterface = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuPath = QStringLiteral("/StatusNotifierItem/Menu");
// A watcher that does not answer within this time is taken as absent.
constexpr int kCallTimeoutMs = 2000;

// Every size of the icon as ARGB32 pixels in network byte order.
DBusImageList PixmapsOf(const QIcon& icon) {
    DBusImageList pixmaps;
    for (const QSize& size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        QByteArray pixels(static_cast<qsizetype>(image.width()) * image.height() * 4,
                          Qt::Uninitialized);
        auto* out = reinterpret_cast<quint32*>(pixels.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out++ = qToBigEndian(row[x]);
        }
        pixmaps.append({image.width(), image.height(), pixels});
    }
    return pixmaps;
}

// RequestName's flag for a name that is taken at once or not at all.
constexpr uint kDoNotQueue = 4;

QDBusMessage WatcherCall(const QString& method, const QVariantList& arguments) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kWatcherService, kWatcherPath, kWatcherInterface, method);
    call.setArguments(arguments);
    return call;
}
}  // namespace

StatusNotifierItem::StatusNotifierItem(const QString& title, const QIcon& icon, QMenu& menu,
                                       const QDBusConnection& bus, QObject* parent)
    : QObject(parent),
      bus_(bus),
      // Qt's and KDE's own items number theirs from 1: this name is never one of theirs.
      service_(QStringLiteral("org.kde.StatusNotifierItem-%1-0")
                   .arg(QCoreApplication::applicationPid())),
      title_(title),
      pixmaps_(PixmapsOf(icon)) {
    RegisterTrayDBusTypes();
    menu_ = new DBusMenu(
        menu, [this] { emit HostMenuOpening(); }, this);
    host_ = Host::None;
    if (bus.isConnected()) Attach(bus);
}

void StatusNotifierItem::Attach(const QDBusConnection& bus) {
    bus_ = bus;
    bus_.registerObject(kItemPath, this, QDBusConnection::ExportScriptableContents);
    bus_.registerObject(kMenuPath, menu_, QDBusConnection::ExportScriptableContents);
    QDBusMessage request = BusDaemonCall(QStringLiteral("RequestName"));
    // The name is this process's own: no other owner to queue behind.
    request << service_ << kDoNotQueue;
    bus_.asyncCall(request, kCallTimeoutMs);
    Update(false, Host::Unknown);

    // The namespace holds the watcher and the hosts, which take names of the form
    // org.kde.StatusNotifierHost-*; a watcher does not always say when a host has gone.
    watcher_ = new QDBusServiceWatcher(QStringLiteral("org.kde*"), bus_,
                                       QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString& name, const QString&, const QString& newOwner) {
                if (name == kWatcherService) {
                    WatcherChanged(newOwner);
                } else if (name.startsWith(QLatin1String("org.kde.StatusNotifierHost-"))) {
                    HostsChanged();
                }
            });
    for (const char* signal : {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"}) {
        bus_.connect(kWatcherService, kWatcherPath, kWatcherInterface, QLatin1String(signal), this,
                     SLOT(HostsChanged()));
    }
    RegisterWithWatcher();
}

void StatusNotifierItem::BusLost() {
    delete watcher_;
    watcher_ = nullptr;
    bus_ = QDBusConnection(QString());
    ++generation_;
    Update(false, Host::None);
}

StatusNotifierItem::~StatusNotifierItem() {
    if (!bus_.isConnected()) return;
    Withdraw();
    bus_.unregisterObject(kMenuPath);
    bus_.unregisterObject(kItemPath);
}

QDBusObjectPath StatusNotifierItem::Menu() const {
    return QDBusObjectPath(kMenuPath);
}

void StatusNotifierItem::Activate(int, int) {
    // A token is good for one activation.
    emit ActivateRequested(std::exchange(activationToken_, QString()));
}

void StatusNotifierItem::ProvideXdgActivationToken(const QString& token) {
    activationToken_ = CheckedActivationToken(token);
    if (activationToken_ != token) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("not an activation token"));
    }
}

void StatusNotifierItem::SecondaryActivate(int, int) {}

void StatusNotifierItem::ContextMenu(int x, int y) {
    // The host already shows the menu its own way.
    if (menu_->OpenInHost()) return;
    emit ContextMenuRequested(QPoint(x, y));
}

void StatusNotifierItem::Scroll(int, const QString&) {}

void StatusNotifierItem::WatcherChanged(const QString& newOwner) {
    ++generation_;
    Update(false, newOwner.isEmpty() ? Host::None : Host::Unknown);
    if (!newOwner.isEmpty()) RegisterWithWatcher();
}

void StatusNotifierItem::HostsChanged() {
    // A watcher that has just taken its name may not serve its object yet and refuse the
    // registration; a host comes to it after that, and the item with it.
    if (registered_) {
        AskForHost();
    } else {
        RegisterWithWatcher();
    }
}

void StatusNotifierItem::Withdraw() {
    if (!bus_.isConnected()) return;
    QDBusMessage release = BusDaemonCall(QStringLiteral("ReleaseName"));
    release << service_;
    bus_.asyncCall(release, kCallTimeoutMs);
}

void StatusNotifierItem::RegisterWithWatcher() {
    CallWatcher(WatcherCall(QStringLiteral("RegisterStatusNotifierItem"), {service_}),
                &StatusNotifierItem::OnRegistered);
    AskForHost();
}

void StatusNotifierItem::AskForHost() {
    QDBusMessage get = QDBusMessage::createMethodCall(
        kWatcherService, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get.setArguments({kWatcherInterface, QStringLiteral("IsStatusNotifierHostRegistered")});
    CallWatcher(get, &StatusNotifierItem::OnHostAnswer);
}

void StatusNotifierItem::CallWatcher(
    const QDBusMessage& call, void (StatusNotifierItem::*answered)(const QDBusPendingCall&)) {
    QDBusMessage message = call;
    // A desktop without a watcher does not get one started for the program.
    message.setAutoStartService(false);
    const int generation = generation_;
    auto* pending = new QDBusPendingCallWatcher(bus_.asyncCall(message, kCallTimeoutMs), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, generation, answered](QDBusPendingCallWatcher* finished) {
                if (generation == generation_) (this->*answered)(*finished);
                finished->deleteLater();
            });
}

void StatusNotifierItem::OnRegistered(const QDBusPendingCall& call) {
    Update(!call.isError(), host_);
}

void StatusNotifierItem::OnHostAnswer(const QDBusPendingCall& call) {
    const QDBusPendingReply<QDBusVariant> reply(call);
    const bool present = !reply.isError() && reply.value().variant().toBool();
    Update(registered_, present ? Host::Present : Host::None);
}

void StatusNotifierItem::Update(bool registered, Host host) {
    if (registered == registered_ && host == host_) return;
    registered_ = registered;
    host_ = host;
    emit StateChanged();
}

}  // namespace calc::app
