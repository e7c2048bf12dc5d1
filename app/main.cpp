#include <QApplication>

#include "main_window.h"

#if __has_include("instance/single_instance.h")
#include "instance/single_instance.h"
#define CALC_HAS_SINGLE_INSTANCE 1
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
#ifdef CALC_HAS_SINGLE_INSTANCE
    if (!calc::app::ConfirmStartBesideRunningCopies()) return 0;
#endif
    // Only the name: a display name would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("Calculator"));
#ifdef CALC_HAS_SINGLE_INSTANCE
    calc::app::InstanceMarker marker;
#endif
    calc::app::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
