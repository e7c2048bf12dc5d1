// Stands in for a copy of the program in the X11 tests, driven by lines on its input and
// answering on its output:
// - at start it keeps an instance marker and says "ready"; with "--shown" it also takes the
//   program's name and shows a window, as the program does;
// - with "--start" it says "ready" before the start-up check instead, runs the check on the line
//   "go" (answering No to every question), and says "started" when it may start, keeping the
//   marker the check made, or "declined" and ends when it may not;
// - while it keeps a marker, it says "show TIME" for every request of a later copy to show its
//   window;
// - "drop" destroys the marker ("dropped"); "sync" says "synced" once every request that reached
//   it before has been answered;
// - it ends at the end of its input.
#include <QtGui/qguiapplication_platform.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "question_answerer.h"
#include "single_instance.h"

namespace {

// Makes sure the server has carried out every request sent so far before the test looks, and
// that every event it sent before has been read.
void WaitForServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool HasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0) return true;
    }
    return false;
}

void Say(const std::string& line) {
    std::cout << line << std::endl;
}

class HeldCopy {
  public:
    explicit HeldCopy(bool checkFirst) : checkFirst_(checkFirst) {
        if (!checkFirst_) Keep(std::make_unique<calc::app::InstanceMarker>());
    }

    // One line of input; false at its end.
    bool Handle(const std::string& line) {
        if (line == "go" && checkFirst_ && !marker_) {
            calc::app::QuestionAnswerer answerer({calc::app::Answer::No});
            auto marker = calc::app::StartBesideRunningCopies();
            if (!marker) {
                Say("declined");
                return false;
            }
            Keep(std::move(marker));
            Say("started");
        } else if (line == "drop") {
            marker_.reset();
            WaitForServer();
            Say("dropped");
        } else if (line == "sync") {
            WaitForServer();
            // The request itself, then the answer it leaves for the event loop.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents();
            Say("synced");
        }
        return true;
    }

    void Drop() {
        marker_.reset();
        WaitForServer();
    }

  private:
    void Keep(std::unique_ptr<calc::app::InstanceMarker> marker) {
        marker_ = std::move(marker);
        marker_->OnShowRequest([](const calc::app::UserActivation& activation) {
            Say("show " + std::to_string(activation.userTime));
        });
        WaitForServer();
    }

    bool checkFirst_;
    std::unique_ptr<calc::app::InstanceMarker> marker_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool shown = HasOption(argc, argv, "--shown");
    if (shown) QApplication::setApplicationName(QStringLiteral("Calculator"));
    HeldCopy holder(HasOption(argc, argv, "--start"));
    QWidget window;
    if (shown) window.show();
    WaitForServer();
    Say("ready");

    std::string pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        // The check below waits in a question box's event loop: no second line meanwhile.
        input.setEnabled(false);
        const QScopeGuard enable([&] { input.setEnabled(true); });
        char buffer[256];
        const ssize_t length = read(STDIN_FILENO, buffer, sizeof buffer);
        if (length <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(length));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!holder.Handle(line)) {
                QCoreApplication::quit();
                return;
            }
        }
    });
    QApplication::exec();
    // Gone from the screen before the process is: the test looks again as soon as it has ended.
    holder.Drop();
    return 0;
}
