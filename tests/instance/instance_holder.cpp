// Stands in for a running copy in the X11 tests: keeps an instance marker until told otherwise.
// Answers "ready" once the marker exists, "dropped" after the line "drop" has destroyed it, and
// ends at the end of its input. With "--shown" it also takes the program's name and shows a
// window, as the program does.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "single_instance.h"

namespace {

// Makes sure the server has carried out every request sent so far before the test looks.
void WaitForServer() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool shown = argc > 1 && std::strcmp(argv[1], "--shown") == 0;
    if (shown) QApplication::setApplicationName(QStringLiteral("Calculator"));
    std::optional<calc::app::InstanceMarker> marker(std::in_place);
    QWidget window;
    if (shown) window.show();
    WaitForServer();
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "drop") {
            marker.reset();
            WaitForServer();
            std::cout << "dropped" << std::endl;
        }
    }
    // Gone from the screen before the process is: the test looks again as soon as it has ended.
    marker.reset();
    WaitForServer();
    return 0;
}
