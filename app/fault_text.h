#pragma once

#include <QString>

#include <span>
#include <string>

namespace calc::app {

// The error box text of a command's fault in the user's language. The engine words its faults in
// English, free of Qt; a text the catalogues do not know is shown as the engine gave it.
QString FaultText(const std::string& boxText);

// The box texts of the engine's floating-point faults, as the catalogues know them.
std::span<const char* const> KnownFaultTexts();

}  // namespace calc::app
