#include "launcher_token.h"

#include <QtGlobal>

namespace calc::app {
namespace {
constexpr const char* kTokenVariable = "XDG_ACTIVATION_TOKEN";
}  // namespace

LauncherToken LauncherToken::Take() {
    LauncherToken token;
    token.activationToken_ = qEnvironmentVariable(kTokenVariable);
    token.startupId_ = qEnvironmentVariable("DESKTOP_STARTUP_ID");
    qunsetenv(kTokenVariable);
    return token;
}

void LauncherToken::GiveBack() const {
    if (!activationToken_.isEmpty()) qputenv(kTokenVariable, activationToken_.toUtf8());
}

}  // namespace calc::app
