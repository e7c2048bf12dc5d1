#include "xembed_tray_icon.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <memory>

#include "x11_windows.h"
#include "xcb_reply.h"

namespace calc::app {
namespace {

// The size a tray is first offered; it gives the window the size it wants when it takes it in.
constexpr QSize kIconSize(22, 22);
// The opcode of the system tray protocol's request to take a window in.
constexpr std::uint32_t kRequestDock = 0;
constexpr std::uint32_t kXEmbedVersion = 0;
constexpr std::uint32_t kXEmbedMapped = 1;
// A tray that changes again while its window is being watched is looked up this often at most.
constexpr int kManagerLookups = 3;

}  // namespace

// The window that draws the icon, which the tray takes in as one of its own.
class XEmbedTrayIcon::Window final : public QWidget {
  public:
    Window(XEmbedTrayIcon& owner, bool translucent)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint),
          owner_(owner) {
        setObjectName(QStringLiteral("XEmbedTrayIconWindow"));
        setToolTip(owner.tip_);
        // The tip shows although the program's own window is not the active one.
        setAttribute(Qt::WA_AlwaysShowToolTips);
        setAttribute(Qt::WA_QuitOnClose, false);
        setAttribute(Qt::WA_TranslucentBackground, translucent);
        // Trays take the size a window asks for from its least size (WM_NORMAL_HINTS).
        setGeometry(QRect(QPoint(0, 0), kIconSize));
        setMinimumSize(kIconSize);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!testAttribute(Qt::WA_TranslucentBackground)) {
            const QImage background = TrayBackground();
            if (!background.isNull()) painter.drawImage(0, 0, background);
        }
        owner_.icon_.paint(&painter, rect());
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            emit owner_.Activated(static_cast<std::uint32_t>(event->timestamp()));
        } else if (event->button() == Qt::RightButton) {
            emit owner_.ContextMenuRequested();
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            emit owner_.Activated(static_cast<std::uint32_t>(event->timestamp()));
    }

  private:
    // Without a visual with alpha, the icon's edges are blended into the tray's own background:
    // the window takes its parent's (ParentRelative), which the server paints into it on a
    // clear and hands back. Null while the window is not in a tray, or the pixels are of
    // another format.
    QImage TrayBackground() {
        xcb_connection_t* connection = owner_.connection_;
        const auto window = static_cast<xcb_window_t>(winId());
        if (!owner_.Shown()) return {};
        if (!parentRelative_) {
            const std::uint32_t background = XCB_BACK_PIXMAP_PARENT_RELATIVE;
            // A tray of another depth refuses it; the icon then keeps the window's colour.
            parentRelative_ = !Own(xcb_request_check(
                connection, xcb_change_window_attributes_checked(connection, window,
                                                                 XCB_CW_BACK_PIXMAP, &background)));
            if (!parentRelative_) return {};
        }
        xcb_clear_area(connection, 0, window, 0, 0, 0, 0);
        const auto image =
            Own(xcb_get_image_reply(connection,
                                    xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                                  0, static_cast<std::uint16_t>(width()),
                                                  static_cast<std::uint16_t>(height()), ~0U),
                                    nullptr));
        const qsizetype bytes = static_cast<qsizetype>(width()) * height() * 4;
        if (!image || image->depth != 24 || xcb_get_image_data_length(image.get()) != bytes)
            return {};
        return QImage(xcb_get_image_data(image.get()), width(), height(), QImage::Format_RGB32)
            .copy();
    }

    XEmbedTrayIcon& owner_;
    bool parentRelative_ = false;
};

XEmbedTrayIcon::XEmbedTrayIcon(const QIcon& icon, const QString& tip, QObject* parent)
    : QObject(parent), icon_(icon), tip_(tip) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    connection_ = x11->connection();
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

    constexpr std::array<const char*, 5> names{"_NET_SYSTEM_TRAY_S0", "MANAGER",
                                               "_NET_SYSTEM_TRAY_OPCODE", "_NET_SYSTEM_TRAY_VISUAL",
                                               "_XEMBED_INFO"};
    std::array<xcb_atom_t, names.size()> atoms{};
    InternAtoms(connection_, names, atoms);
    selection_ = atoms[0];
    managerMessage_ = atoms[1];
    opcode_ = atoms[2];
    trayVisual_ = atoms[3];
    xembedInfo_ = atoms[4];

    // A new tray announces itself to the clients that watch the root's structure.
    const auto attributes = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, root_), nullptr));
    if (attributes && !(attributes->your_event_mask & XCB_EVENT_MASK_STRUCTURE_NOTIFY)) {
        const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
    FollowManager();
}

XEmbedTrayIcon::~XEmbedTrayIcon() {
    if (connection_ == nullptr) return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    delete window_.data();
}

QWidget* XEmbedTrayIcon::IconWindow() const {
    return window_.data();
}

QRect XEmbedTrayIcon::ScreenGeometry() const {
    if (!window_) return {};
    const auto origin = Own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, windowId_, root_, 0, 0), nullptr));
    const auto size =
        Own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, windowId_), nullptr));
    if (!origin || !size) return {};
    return {origin->dst_x, origin->dst_y, size->width, size->height};
}

void XEmbedTrayIcon::SetWanted(bool wanted) {
    if (wanted == wanted_) return;
    wanted_ = wanted;
    if (wanted_) {
        Dock();
    } else {
        Undock();
    }
}

void XEmbedTrayIcon::FollowManager() {
    for (int lookup = 0; lookup < kManagerLookups; ++lookup) {
        const auto owner = Own(xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, selection_), nullptr));
        const xcb_window_t manager = owner ? owner->owner : xcb_window_t{XCB_NONE};
        if (manager == manager_) return;
        Undock();
        manager_ = XCB_NONE;
        if (manager == XCB_NONE) return;
        // Its destruction tells that the tray has gone; a window already gone fails here, and
        // the owner is looked up again.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        const auto error = Own(xcb_request_check(
            connection_,
            xcb_change_window_attributes_checked(connection_, manager, XCB_CW_EVENT_MASK, &mask)));
        if (error) continue;
        manager_ = manager;
        if (wanted_) Dock();
        return;
    }
}

bool XEmbedTrayIcon::TrayVisualHasAlpha() const {
    const auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, manager_, trayVisual_, XCB_ATOM_VISUALID, 0, 1), nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4) return false;
    const auto visual = *static_cast<const xcb_visualid_t*>(xcb_get_property_value(reply.get()));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem;
         xcb_depth_next(&depth)) {
        if (depth.data->depth != 32) continue;
        for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem;
             xcb_visualtype_next(&type)) {
            if (type.data->visual_id == visual) return true;
        }
    }
    return false;
}

void XEmbedTrayIcon::Dock() {
    if (connection_ == nullptr || manager_ == XCB_NONE || window_) return;
    auto* window = new Window(*this, TrayVisualHasAlpha());
    window_ = window;
    windowId_ = static_cast<xcb_window_t>(window->winId());

    // Left unmapped until the tray has taken it in: a window that the tray finds mapped is
    // unmapped by the move into the tray, which some trays (GTK's) take for the icon's wish to
    // be hidden, leaving it 1 pixel wide.
    SetXEmbedInfo(0);

    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = manager_;
    request.type = opcode_;
    request.data.data32[0] = XCB_CURRENT_TIME;
    request.data.data32[1] = kRequestDock;
    request.data.data32[2] = windowId_;
    xcb_send_event(connection_, 0, manager_, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
}

void XEmbedTrayIcon::SetXEmbedInfo(std::uint32_t flags) {
    const std::array<std::uint32_t, 2> info{kXEmbedVersion, flags};
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, windowId_, xembedInfo_, xembedInfo_, 32,
                        info.size(), info.data());
}

void XEmbedTrayIcon::ShowInTray() {
    if (!window_ || window_->isVisible()) return;
    // Mapped by the program, so that it paints at once, and marked as mapped, which trays that
    // follow XEmbed wait for.
    window_->show();
    SetXEmbedInfo(kXEmbedMapped);
    xcb_flush(connection_);
}

void XEmbedTrayIcon::Undock() {
    if (!window_) return;
    const bool wasShown = Shown();
    // Not at once: an event of the window may be on its way through Qt.
    window_->hide();
    window_->deleteLater();
    window_ = nullptr;
    windowId_ = XCB_NONE;
    embedded_ = false;
    mapped_ = false;
    if (wasShown) emit ShownChanged();
}

void XEmbedTrayIcon::SetPlacement(bool embedded, bool mapped) {
    const bool wasShown = Shown();
    embedded_ = embedded;
    mapped_ = mapped;
    if (Shown() != wasShown) emit ShownChanged();
}

bool XEmbedTrayIcon::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
        case XCB_CLIENT_MESSAGE: {
            const auto* notice = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (notice->window == root_ && notice->type == managerMessage_ &&
                notice->format == 32 && notice->data.data32[1] == selection_) {
                FollowManager();
            }
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            if (manager_ != XCB_NONE && gone->window == manager_) FollowManager();
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* moved = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
            if (windowId_ != XCB_NONE && moved->window == windowId_) {
                SetPlacement(moved->parent != root_, mapped_);
                if (embedded_) ShowInTray();
            }
            break;
        }
        case XCB_MAP_NOTIFY: {
            if (windowId_ != XCB_NONE &&
                reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == windowId_)
                SetPlacement(embedded_, true);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            if (windowId_ != XCB_NONE &&
                reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == windowId_)
                SetPlacement(embedded_, false);
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace calc::app
