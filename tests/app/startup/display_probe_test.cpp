#include "display_probe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace calc::app {
namespace {

constexpr std::chrono::seconds kBound{10};

// A Unix socket at `path`, accepting connections when `listening`; one that does not is what a
// compositor that ended without removing its socket leaves behind.
class SocketAt {
  public:
    SocketAt(const QString& path, bool listening) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), name.size() + 1);
        EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        if (listening) {
            EXPECT_EQ(listen(fd_, 4), 0);
        }
    }
    ~SocketAt() { close(fd_); }
    SocketAt(const SocketAt&) = delete;
    SocketAt& operator=(const SocketAt&) = delete;

  private:
    int fd_;
};

// An X display number that no server here listens on.
QByteArray AbsentXDisplay() {
    int number = 8191;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return ":" + QByteArray::number(number);
}

// A display opens only when a server accepts the connection: a socket left behind does not count,
// and a Wayland name is taken relative to XDG_RUNTIME_DIR unless it is a path.
TEST(DisplayThatOpens, OnlyAServerThatAcceptsCounts) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    ASSERT_EQ(setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()).constData(), 1), 0);
    const SocketAt compositor(runtime.filePath(QStringLiteral("wayland-7")), true);
    const SocketAt leftBehind(runtime.filePath(QStringLiteral("wayland-8")), false);
    const QByteArray absentX = AbsentXDisplay();
    const QByteArray compositorPath = QFile::encodeName(runtime.filePath("wayland-7"));

    struct Case {
        QByteArray x11;
        QByteArray wayland;
        std::optional<std::string> opens;
    };
    const Case cases[] = {
        {"", "", std::nullopt},
        {absentX, "", std::nullopt},
        {"", "wayland-7", "the Wayland display wayland-7"},
        {absentX, "wayland-7", "the Wayland display wayland-7"},
        {"", compositorPath, "the Wayland display " + compositorPath.toStdString()},
        {absentX, "wayland-8", std::nullopt},
        {"", "wayland-9", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayThatOpens(c.x11, c.wayland, kBound), c.opens)
            << "X " << c.x11.constData() << ", Wayland " << c.wayland.constData();
    }
}

}  // namespace
}  // namespace calc::app
