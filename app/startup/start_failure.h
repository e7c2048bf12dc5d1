#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <string>

#include "command_line.h"

// The start of a program whose window cannot be shown. Qt gives up with a fatal message when it
// finds no display to open the window on: an ordinary failure to start, not a crash, and its
// advice to reinstall the application misleads. It gives up in the same way when it cannot start
// on a display that opens, and there its own lines name the cause.
namespace calc::app {

// The line that says so: the X display tried (`x11Display`, empty when none is named) and the
// Wayland one, when one is named.
std::string CannotOpenDisplayLine(const QByteArray& x11Display, const QByteArray& waylandDisplay);

// The line for a display that opens, on which Qt nevertheless cannot start (a platform plugin that
// does not load, for example); `display` as DisplayThatOpens names it.
std::string CannotStartLine(const std::string& display);

// While it lives, Qt's messages are held back. A fatal one ends the program with status 1, after
// the displays the program was to run on (`x11Display`, `waylandDisplay`) are tried again. Where
// none opens, the cannot-open line is printed, and Qt's own report follows it only when the user
// named the platform, where its list of the plugins there are helps. Where one opens, the
// cannot-start line is printed, and Qt's report after it. Otherwise the held messages are
// reported when it ends. It is kept around the construction of the application object only.
class ExitOnFatalMessage {
  public:
    ExitOnFatalMessage(const QByteArray& x11Display, const QByteArray& waylandDisplay,
                       bool passOnQtReport);
    // The displays named on the command line or in this process's environment.
    ExitOnFatalMessage(const CommandLine& commandLine, bool passOnQtReport);
    ~ExitOnFatalMessage();
    ExitOnFatalMessage(const ExitOnFatalMessage&) = delete;
    ExitOnFatalMessage& operator=(const ExitOnFatalMessage&) = delete;
};

}  // namespace calc::app
