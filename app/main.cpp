#include <QApplication>

#include "main_window.h"
#include "single_instance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (!calc::app::ConfirmStartBesideRunningCopies()) return 0;
    // Only the name: a display name would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("Calculator"));
    calc::app::InstanceMarker marker;
    calc::app::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
