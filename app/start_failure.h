#pragma once

namespace calc::app {

// While it lives, a fatal message from Qt ends the program with status 1 once Qt has reported
// it, instead of the abort and core dump that Qt makes of it. Qt gives up that way when it finds
// no display to open the window on, which is an ordinary failure to start, not a crash; so this
// is kept only around the construction of the application object.
class ExitOnFatalMessage {
  public:
    ExitOnFatalMessage();
    ~ExitOnFatalMessage();
    ExitOnFatalMessage(const ExitOnFatalMessage&) = delete;
    ExitOnFatalMessage& operator=(const ExitOnFatalMessage&) = delete;
};

}  // namespace calc::app
