#pragma once

#include <QString>
#include <QStringList>

// The command line, read before anything needs a display. The program's own options only print
// and end it; the options by which Qt's application object is told where and how to show the
// window are let through to it, which reads them itself.
namespace calc::app {

// What the command line asks for.
struct CommandLine {
    // False when the program ends at once, with `status`, after printing `output` on standard
    // output and `errors` on standard error.
    bool startWindow = true;
    int status = 0;
    QString output;
    QString errors;
    // The X display named by -display, empty when none is: the one the window is opened on.
    QString display;
    // Whether -platform names the platform to run on.
    bool platformNamed = false;
};

// Reads the arguments, the program's name first.
CommandLine ReadCommandLine(const QStringList& arguments);

// The same for this process's arguments.
CommandLine ReadCommandLine(int argc, char** argv);

// Prints the texts of a command line that ends the program; the status to end with.
int PrintAndEnd(const CommandLine& commandLine);

// Every option the command line accepts, as the usage writes it: "-h", "--help", "-platform".
QStringList AcceptedOptions();

}  // namespace calc::app
