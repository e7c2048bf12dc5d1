// The start of the program, in this order:
//  1. the command line, read before anything needs a display: --help and --version end here;
//  2. Qt's X11 settings for a window this small; the platform is left to Qt: Wayland in a
//     Wayland session (X11 if that fails), X11 in an X11 session, or what QT_QPA_PLATFORM names;
//     the launcher's activation token is taken out of the environment until step 5 has decided;
//  3. the application; a display that cannot be opened is reported in one line, and a failure of
//     Qt's on a display that opens with Qt's own lines on its cause;
//  4. the session bus (app/session), opened before the toolkit looks for it at the first widget:
//     a bus daemon that does not answer within a bound counts as none until it does;
//     the catalogues of the user's language, before anything shows text;
//  5. the check for running copies (app/instance), on the X11 screen and on the session bus: a
//     start the user declines ends here, and hands the launcher's activation token on;
//  6. the window, and the hook by which later copies bring it forward;
//  7. the event loop.
//
// Hooks on the whole application, and where each is installed:
//  - the window's key preview (input/key_preview): every key meant for the window, before the
//    focused control sees it;
//  - the focus-link guard (app/focus_link_guard): a workaround for a leak in Qt, see there;
//  - the tray icon's quit watcher (app/tray/tray_icon): quitting is not refused by the close to
//    the tray;
//  - the running copy's listener for later copies' requests on X11, a native filter installed in
//    step 6 (app/x11/instance/show_request), and while the user answers whether to start another
//    copy, the recorder of the time of that answer;
//  - the clipboard reader (app/x11/clipboard_reader): a native filter for the answers of the
//    clipboard's owner, installed at the first paste on X11;
//  - the clipboard fetch (app/clipboard/clipboard_fetch): on X11 the time of the user's latest key
//    or click, which a paste names to the clipboard's owner, installed once the window's own hooks
//    are.
// The window's own hooks come with the window, so that the tests of the window drive them as the
// program does.

#include <QApplication>
#include <QStyleHints>
#include <QtGlobal>

#include <optional>

#include "catalogues.h"
#include "command_line.h"
#include "launcher_token.h"
#include "main_window.h"
#include "session_bus.h"
#include "single_instance.h"
#include "start_failure.h"
#include "tray_icon.h"
#include "user_activation.h"

int main(int argc, char** argv) {
    // Before anything needs a display: --help and --version print and end the program.
    const calc::app::CommandLine commandLine = calc::app::ReadCommandLine(argc, argv);
    if (!commandLine.startWindow) return calc::app::PrintAndEnd(commandLine);
    // Qt's own report of a display that cannot be opened helps where the user chose the platform;
    // asked before the session's choice is made below.
    const bool platformChosen =
        commandLine.platformNamed || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // The window is small and only the clock changes while idle: sending those few pixels over
    // the X connection costs less than the round trip that shared-memory painting waits for.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    const auto launcherToken = calc::app::LauncherToken::Take();
    std::optional<QApplication> app;
    {
        const calc::app::ExitOnFatalMessage noDisplayIsAFailure(commandLine, platformChosen);
        app.emplace(argc, argv);
    }
    calc::app::SessionBus::Get();
    // Before the question and the window, which are built in the user's language.
    calc::app::InstallCatalogues(*app);
    // A caret that blinks would wake the program twice a second; the memory mark's field is the
    // only one that can show one.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const auto marker = calc::app::StartBesideRunningCopies(launcherToken.Value());
    if (!marker) return 0;
    launcherToken.GiveBack();
    // Only the name: a display name would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("Calculator"));
    calc::app::TForm1 Form1;
    // A later copy that the user declined to start brings this one's window forward: shown as
    // the tray icon's left click shows it, made active on the user's behalf.
    marker->OnShowRequest([&Form1](const calc::app::UserActivation& activation) {
        if (calc::app::TrayIcon* tray = Form1.trayIcon()) {
            tray->ShowWindow(activation);
        } else {
            calc::app::ShowForUser(Form1, activation);
        }
    });
    Form1.show();
    return QApplication::exec();
}
