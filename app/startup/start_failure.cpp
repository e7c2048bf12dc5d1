#include "start_failure.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace calc::app {
namespace {

// A message kept with copies of what its context points to.
struct HeldMessage {
    QtMsgType type;
    std::optional<std::string> file;
    int line;
    std::optional<std::string> function;
    std::optional<std::string> category;
    QString text;
};

struct Holding {
    // The handler in place before; it reports what is passed on.
    QtMessageHandler reportingHandler = nullptr;
    std::string failureLine;
    bool passOnQtReport = false;
    std::vector<HeldMessage> held;
};
Holding holding;

std::optional<std::string> Copy(const char* text) {
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

const char* Pointer(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

void Report(const HeldMessage& message) {
    const QMessageLogContext context(Pointer(message.file), message.line, Pointer(message.function),
                                     Pointer(message.category));
    holding.reportingHandler(message.type, context, message.text);
}

void HoldOrExitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    holding.held.push_back({type, Copy(context.file), context.line, Copy(context.function),
                            Copy(context.category), text});
    if (type != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n", holding.failureLine.c_str());
    if (holding.passOnQtReport) {
        for (const HeldMessage& message : holding.held)
            Report(message);
    }
    std::fflush(stderr);
    // Nothing has been built that needs tearing down, and destructors of half-built Qt objects
    // are not to be run.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::string CannotOpenDisplayLine(const QByteArray& x11Display, const QByteArray& waylandDisplay) {
    std::string line = "calculator: cannot open display ";
    line += x11Display.isEmpty() ? "(DISPLAY is not set)" : x11Display.toStdString();
    if (!waylandDisplay.isEmpty())
        line += ", nor the Wayland display " + waylandDisplay.toStdString();
    return line;
}

std::string CannotOpenDisplayLine(const CommandLine& commandLine) {
    const QByteArray x11Display =
        commandLine.display.isEmpty() ? qgetenv("DISPLAY") : commandLine.display.toLocal8Bit();
    return CannotOpenDisplayLine(x11Display, qgetenv("WAYLAND_DISPLAY"));
}

ExitOnFatalMessage::ExitOnFatalMessage(std::string failureLine, bool passOnQtReport) {
    holding.failureLine = std::move(failureLine);
    holding.passOnQtReport = passOnQtReport;
    holding.reportingHandler = qInstallMessageHandler(HoldOrExitOnFatal);
}

ExitOnFatalMessage::~ExitOnFatalMessage() {
    qInstallMessageHandler(holding.reportingHandler);
    for (const HeldMessage& message : holding.held)
        Report(message);
    holding.held.clear();
}

}  // namespace calc::app
