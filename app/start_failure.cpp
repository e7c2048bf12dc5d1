#include "start_failure.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdlib>

namespace calc::app {
namespace {

// The handler in place before; it still reports every message.
QtMessageHandler reportingHandler = nullptr;

void ReportThenExitOnFatal(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    reportingHandler(type, context, message);
    // Nothing has been built that needs tearing down, and destructors of half-built Qt objects
    // are not to be run.
    if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
}

}  // namespace

ExitOnFatalMessage::ExitOnFatalMessage() {
    reportingHandler = qInstallMessageHandler(ReportThenExitOnFatal);
}

ExitOnFatalMessage::~ExitOnFatalMessage() {
    qInstallMessageHandler(reportingHandler);
}

}  // namespace calc::app
