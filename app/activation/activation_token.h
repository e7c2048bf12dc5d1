#pragma once

#include <QString>

// An activation token as it comes from another program (a launcher's environment, a later copy's
// request, a notification area's host). A compositor hands out short printable ASCII; anything
// else is no token a compositor issued, and a long one would end the program's Wayland connection
// (a request holds at most 4,096 bytes, and the compositor cuts the connection on a longer one).
namespace calc::app {

// The longest token taken: ample for every compositor's tokens.
inline constexpr int kLongestActivationToken = 255;

// Whether `token` is one a compositor could have issued: 1 to kLongestActivationToken characters,
// each printable ASCII other than the space.
bool IsActivationToken(const QString& token);

// `token` when it is one, else empty: no token.
QString CheckedActivationToken(const QString& token);

}  // namespace calc::app
