#include "single_instance.h"

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

#include "copies_to_ask.h"
#include "session_bus.h"
#include "show_request.h"
#include "window_system.h"
#include "window_walk.h"
#include "x11_windows.h"
#include "xdg_activation.h"

namespace calc::app {
namespace {

constexpr const char* kQuestion =
    QT_TRANSLATE_NOOP("SingleInstance", "Calculator already started. Start one more?");
static_assert(kQuestion == kStartAnotherQuestion, "the catalogues know the question as asked");

// The toolkit's connection to the X server; null when the program does not run on X11.
xcb_connection_t* ToolkitX11Connection() {
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

struct Answer {
    bool startAnother = true;
    // On Wayland, a token for the No that the user has just given, when one was asked for.
    QString activationToken;
};

Answer AskWhetherToStartAnother(bool wantToken) {
    QMessageBox box(QMessageBox::NoIcon, QString(),
                    QCoreApplication::translate("SingleInstance", kQuestion),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    Answer answer;
    // While the box still shows and has the focus: the compositor hands out a token only for an
    // action in a window that has it.
    if (wantToken && OnWayland()) {
        QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&](QAbstractButton* button) {
            if (box.standardButton(button) == QMessageBox::No) {
                answer.activationToken = RequestActivationToken(box.windowHandle());
            }
        });
    }
    // Escape and closing the box answer No, like the No button.
    answer.startAnother = box.exec() != QMessageBox::No;
    return answer;
}

// The copy the user declined to start beside: a window on the X11 screen, or a copy on the bus.
using Declined = std::variant<TopLevelWindow, std::string>;

}  // namespace

std::unique_ptr<InstanceMarker> StartBesideRunningCopies(const QString& launcherToken) {
    const QDBusConnection bus = SessionBus::Get().Connection();
    const BusRendezvous rendezvous = JoinRunningCopies(bus);
    const QString ownBusName = rendezvous.joined ? rendezvous.ownName : QString();
    const auto markerForThisCopy = [&] {
        auto marker = std::make_unique<InstanceMarker>(bus, ownBusName);
        // The bus may have come while the user answered, before the marker could follow it.
        if (!bus.isConnected() && SessionBus::Get().Connected()) marker->JoinLateBus();
        return marker;
    };

    xcb_connection_t* connection = ToolkitX11Connection();
    const std::uint32_t ownClient = connection ? OwnClient(connection) : 0;
    CopiesToAsk copies;
    {
        // No other copy can make its marker between this walk and the making of this one's.
        std::optional<ServerGrab> grab;
        if (connection) grab.emplace(connection);
        copies = CopiesAhead(
            connection ? ListTopLevelWindows(connection) : std::vector<TopLevelWindow>{},
            rendezvous.joined, rendezvous.copiesAhead);
        if (!AnyToAsk(copies, ownClient)) return markerForThisCopy();
    }

    // The questions wait for the user, and their boxes for the window manager: never under a grab.
    const UserTimeRecorder answerTime;
    std::optional<Declined> declined;
    QString answerToken;
    const auto ask = [&](Declined copy) {
        const Answer answer = AskWhetherToStartAnother(launcherToken.isEmpty());
        if (answer.startAnother) return true;
        declined = std::move(copy);
        answerToken = answer.activationToken;
        return false;
    };
    bool start = AskForEachRunningCopy(copies.windows, ownClient,
                                       [&](const TopLevelWindow& window) { return ask(window); });
    for (auto it = copies.busOnly.begin(); start && it != copies.busOnly.end(); ++it)
        start = ask(*it);
    if (start) return markerForThisCopy();
    // This copy ends: it is no running copy to find.
    const auto leave = qScopeGuard([&] {
        if (rendezvous.joined) LeaveRunningCopies(bus);
    });

    const UserActivation request{answerTime.LastUserTime(),
                                 launcherToken.isEmpty() ? answerToken : launcherToken};
    if (const auto* window = std::get_if<TopLevelWindow>(&*declined)) {
        if (const auto marker = MarkerToBringForward(copies.windows, ownClient, *window)) {
            SendShowRequest(connection, *marker, request.userTime);
            return nullptr;
        }
        // Another program's window titled alike: the copy to bring forward is on the bus.
        if (copies.busOnly.empty()) return nullptr;
        declined = copies.busOnly.front();
    }
    SendShowRequestOverBus(bus, QString::fromStdString(std::get<std::string>(*declined)), request);
    return nullptr;
}

InstanceMarker::InstanceMarker(const QDBusConnection& bus, const QString& busName)
    : bus_(busName.isEmpty() ? QDBusConnection(QString()) : bus),
      connection_(ToolkitX11Connection()) {
    if (connection_) window_ = CreateMarkerWindow(connection_, busName.toStdString());
    if (!OnDesktop()) return;
    const SessionBus& session = SessionBus::Get();
    QObject::connect(&session, &SessionBus::Arrived, &busFollower_, [this] { JoinLateBus(); });
    QObject::connect(&session, &SessionBus::Lost, &busFollower_, [this] { LeaveLostBus(); });
}

InstanceMarker::~InstanceMarker() {
    listener_.reset();
    busListener_.reset();
    LeaveRunningCopies(bus_);
    if (window_ == XCB_WINDOW_NONE) return;
    // Once the toolkit has closed its connection, the server has already destroyed the window.
    if (ToolkitX11Connection() != connection_) return;
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

void InstanceMarker::JoinLateBus() {
    if (bus_.isConnected()) return;
    bus_ = SessionBus::Get().Connection();
    JoinRunningCopiesLate(bus_);
    if (handler_) busListener_ = std::make_unique<BusShowRequestListener>(bus_, handler_);
    NameOnMarker(bus_.baseService());
}

void InstanceMarker::LeaveLostBus() {
    busListener_.reset();
    bus_ = QDBusConnection(QString());
    NameOnMarker({});
}

void InstanceMarker::NameOnMarker(const QString& busName) {
    if (window_ == XCB_WINDOW_NONE || ToolkitX11Connection() != connection_) return;
    SetMarkerBusName(connection_, window_, busName.toStdString());
}

void InstanceMarker::OnShowRequest(ShowRequestHandler handler) {
    handler_ = handler;
    if (bus_.isConnected()) busListener_ = std::make_unique<BusShowRequestListener>(bus_, handler);
    if (window_ == XCB_WINDOW_NONE) return;
    listener_ = std::make_unique<ShowRequestListener>(
        connection_, window_, [handler = std::move(handler)](std::uint32_t userTime) {
            handler({userTime, {}});
        });
}

}  // namespace calc::app
