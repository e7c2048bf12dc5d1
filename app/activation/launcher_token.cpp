#include "launcher_token.h"

#include <QtGlobal>

#include "activation_token.h"

namespace calc::app {
namespace {
constexpr const char* kTokenVariable = "XDG_ACTIVATION_TOKEN";
}  // namespace

LauncherToken LauncherToken::Take() {
    LauncherToken token;
    token.activationToken_ = CheckedActivationToken(qEnvironmentVariable(kTokenVariable));
    token.startupId_ = CheckedActivationToken(qEnvironmentVariable("DESKTOP_STARTUP_ID"));
    qunsetenv(kTokenVariable);
    return token;
}

void LauncherToken::GiveBack() const {
    if (!activationToken_.isEmpty()) qputenv(kTokenVariable, activationToken_.toUtf8());
}

}  // namespace calc::app
