#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <string>

#include "command_line.h"

// The start of a program whose window cannot be shown. Qt gives up with a fatal message when it
// finds no display to open the window on: an ordinary failure to start, not a crash, and its
// advice to reinstall the application misleads.
namespace calc::app {

// The line that says so: the X display tried (`x11Display`, empty when none is named) and the
// Wayland one, when one is named.
std::string CannotOpenDisplayLine(const QByteArray& x11Display, const QByteArray& waylandDisplay);
// The same for this process: the display named on the command line or in its environment.
std::string CannotOpenDisplayLine(const CommandLine& commandLine);

// While it lives, Qt's messages are held back. A fatal one ends the program with status 1, and
// the line above is printed first; Qt's own report follows it only when the user named the
// platform, where its list of the plugins there are helps. Otherwise the held messages are
// reported when it ends. It is kept around the construction of the application object only.
class ExitOnFatalMessage {
  public:
    ExitOnFatalMessage(std::string failureLine, bool passOnQtReport);
    ~ExitOnFatalMessage();
    ExitOnFatalMessage(const ExitOnFatalMessage&) = delete;
    ExitOnFatalMessage& operator=(const ExitOnFatalMessage&) = delete;
};

}  // namespace calc::app
