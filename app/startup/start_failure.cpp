#include "start_failure.h"

#include <QMessageLogContext>
#include <QString>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "display_probe.h"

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
    QByteArray x11Display;
    QByteArray waylandDisplay;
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
    // Long enough for a local server that answers; one that does not is no display to run on.
    constexpr std::chrono::seconds kProbeBound{2};
    const std::optional<std::string> opens =
        DisplayThatOpens(holding.x11Display, holding.waylandDisplay, kProbeBound);
    const std::string line =
        opens ? CannotStartLine(*opens)
              : CannotOpenDisplayLine(holding.x11Display, holding.waylandDisplay);
    std::fprintf(stderr, "%s\n", line.c_str());
    if (opens || holding.passOnQtReport) {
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

namespace {

QByteArray X11DisplayOf(const CommandLine& commandLine) {
    return commandLine.display.isEmpty() ? qgetenv("DISPLAY") : commandLine.display.toLocal8Bit();
}

}  // namespace

std::string CannotStartLine(const std::string& display) {
    return "calculator: cannot start on " + display + ", although it opens";
}

ExitOnFatalMessage::ExitOnFatalMessage(const QByteArray& x11Display,
                                       const QByteArray& waylandDisplay, bool passOnQtReport) {
    holding.x11Display = x11Display;
    holding.waylandDisplay = waylandDisplay;
    holding.passOnQtReport = passOnQtReport;
    holding.reportingHandler = qInstallMessageHandler(HoldOrExitOnFatal);
}

ExitOnFatalMessage::ExitOnFatalMessage(const CommandLine& commandLine, bool passOnQtReport)
    : ExitOnFatalMessage(X11DisplayOf(commandLine), qgetenv("WAYLAND_DISPLAY"), passOnQtReport) {}

ExitOnFatalMessage::~ExitOnFatalMessage() {
    qInstallMessageHandler(holding.reportingHandler);
    for (const HeldMessage& message : holding.held)
        Report(message);
    holding.held.clear();
}

}  // namespace calc::app
