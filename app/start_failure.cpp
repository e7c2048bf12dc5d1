#include "start_failure.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdlib>

namespace calc::app {
namespace {

QtMessageHandler reportingHandler = nullptr;

void ReportThenExitOnFatal(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    reportingHandler(type, context, message);
    // Nothing has been built that needs tearing down, and destructors of half-built Qt objects
    // are not to be run.
    if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
}

}  // namespace

ExitOnFatalMessage::ExitOnFatalMessage()
    : previous_(qInstallMessageHandler(ReportThenExitOnFatal)) {
    reportingHandler = previous_;
}

ExitOnFatalMessage::~ExitOnFatalMessage() {
    qInstallMessageHandler(previous_);
}

}  // namespace calc::app
