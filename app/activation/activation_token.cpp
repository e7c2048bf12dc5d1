#include "activation_token.h"

#include <algorithm>

namespace calc::app {

bool IsActivationToken(const QString& token) {
    if (token.isEmpty() || token.size() > kLongestActivationToken) return false;
    return std::all_of(token.begin(), token.end(),
                       [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; });
}

QString CheckedActivationToken(const QString& token) {
    return IsActivationToken(token) ? token : QString();
}

}  // namespace calc::app
