#include <QApplication>
#include <QStyleHints>
#include <QtGlobal>

#include "main_window.h"
#include "single_instance.h"

int main(int argc, char** argv) {
    // The window is small and only the clock changes while idle: sending those few pixels over
    // the X connection costs less than the round trip that shared-memory painting waits for.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    // A caret that blinks would wake the program twice a second; the memory mark's field is the
    // only one that can show one.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    if (!calc::app::ConfirmStartBesideRunningCopies()) return 0;
    // Only the name: a display name would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("Calculator"));
    calc::app::InstanceMarker marker;
    calc::app::TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
