#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace calc::app {

// Where the tape's frame goes: against the right edge of the calculator's frame, top to top, or
// against its left edge where the right side of the available area has no room for it. Where
// neither side has room it stays on the right, as far as it fits.
QPoint TapePosition(const QRect& calculatorFrame, const QSize& tapeFrame, const QRect& available);

}  // namespace calc::app
