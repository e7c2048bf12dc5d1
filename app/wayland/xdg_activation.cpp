#include "xdg_activation.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstring>
#include <optional>

#include "activation_token.h"
#include "private_queue.h"
#include "window_system.h"
#include "xdg-activation-v1-client-protocol.h"

namespace calc::app {
namespace {

using Clock = wayland::PrivateQueue::Clock;

// How long the compositor may take to hand out a token.
constexpr std::chrono::milliseconds kTokenWait{1000};
// How long a window being shown may take to reach the screen before its token is given up.
constexpr std::chrono::milliseconds kExposeWait{5000};

wl_surface* SurfaceOf(QPlatformNativeInterface* native, QWindow* window) {
    if (!window || !window->handle()) return nullptr;
    return static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
}

// The program's own binding of the protocol, on an event queue of its own on the toolkit's
// connection.
class Activation {
  public:
    static Activation* Get() {
        wl_display* display = wayland::PrivateQueue::ToolkitDisplay();
        if (display == nullptr) return nullptr;
        static std::optional<Activation> instance;
        if (!instance) instance.emplace(display);
        // Globals that the compositor announced after the set-up's wait.
        if (!instance->activation_) instance->queue_.DispatchPending();
        return instance->activation_ ? &*instance : nullptr;
    }

    explicit Activation(wl_display* display) : queue_(display) {
        if (!queue_.Valid()) return;
        registry_ = wl_display_get_registry(queue_.Wrapper());
        wl_registry_add_listener(registry_, &kRegistryListener, this);
        queue_.Sync(kTokenWait);
    }
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;

    QString RequestToken(wl_surface* surface, std::uint32_t serial, bool withSerial) {
        xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(activation_);
        std::optional<QString> result;
        xdg_activation_token_v1_add_listener(token, &kTokenListener, &result);
        if (withSerial && HasSeat())
            xdg_activation_token_v1_set_serial(token, serial, wayland::SharedSeat::Get());
        if (surface) xdg_activation_token_v1_set_surface(token, surface);
        xdg_activation_token_v1_commit(token);
        queue_.DispatchUntil([&] { return result.has_value(); }, Clock::now() + kTokenWait);
        xdg_activation_token_v1_destroy(token);
        wl_display_flush(queue_.Display());
        return result.value_or(QString());
    }

    void Activate(wl_surface* surface, const QString& token) {
        xdg_activation_v1_activate(activation_, token.toUtf8().constData(), surface);
        wl_display_flush(queue_.Display());
    }

    static bool HasSeat() { return wayland::SharedSeat::Get() != nullptr; }

  private:
    static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t) {
        auto* self = static_cast<Activation*>(data);
        if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0 && !self->activation_) {
            self->activation_ = static_cast<xdg_activation_v1*>(
                wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
        } else if (std::strcmp(interface, wl_seat_interface.name) == 0) {
            // A token names a seat, and the toolkit's may not exist yet.
            wayland::SharedSeat::Announced(registry, name);
        }
    }
    static void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
    static void TokenDone(void* data, xdg_activation_token_v1*, const char* token) {
        *static_cast<std::optional<QString>*>(data) = QString::fromUtf8(token);
    }

    static constexpr wl_registry_listener kRegistryListener{Global, GlobalRemove};
    static constexpr xdg_activation_token_v1_listener kTokenListener{TokenDone};

    wayland::PrivateQueue queue_;
    wl_registry* registry_ = nullptr;
    xdg_activation_v1* activation_ = nullptr;
};

// Activates the window the first time it is exposed; gives up after kExposeWait.
class ActivateWhenExposed final : public QObject {
  public:
    ActivateWhenExposed(QWindow* window, QString token)
        : QObject(window), window_(window), token_(std::move(token)) {
        window->installEventFilter(this);
        QTimer::singleShot(kExposeWait, this, [this] { deleteLater(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            window_->removeEventFilter(this);
            // After the toolkit has drawn and committed the window's first picture.
            QTimer::singleShot(0, window_, [window = window_, token = token_] {
                ActivateWithToken(window, token);
            });
            deleteLater();
        }
        return false;
    }

  private:
    QPointer<QWindow> window_;
    QString token_;
};

}  // namespace

QString RequestActivationToken(QWindow* window) {
    Activation* activation = Activation::Get();
    if (!activation) return {};
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    // The toolkit's last input serial is that of its seat, which exists whenever one is
    // announced; without a seat the compositor judges the request by the surface alone.
    const bool withSerial = activation->HasSeat();
    const auto serial = withSerial ? static_cast<std::uint32_t>(reinterpret_cast<quintptr>(
                                         native->nativeResourceForIntegration("serial")))
                                   : 0U;
    return activation->RequestToken(SurfaceOf(native, window), serial, withSerial);
}

void ActivateWithToken(QWindow* window, const QString& token) {
    // A token no compositor issued could end the connection to the compositor: it is none.
    if (!IsActivationToken(token) || !window) return;
    Activation* activation = Activation::Get();
    if (!activation) return;
    wl_surface* surface = SurfaceOf(QGuiApplication::platformNativeInterface(), window);
    // A compositor activates only a window it shows: one that is still on its way waits.
    if (!surface || !window->isExposed()) {
        new ActivateWhenExposed(window, token);
        return;
    }
    activation->Activate(surface, token);
}

}  // namespace calc::app
