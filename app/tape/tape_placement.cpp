#include "tape_placement.h"

#include <algorithm>

namespace calc::app {

QPoint TapePosition(const QRect& calculatorFrame, const QSize& tapeFrame, const QRect& available) {
    const int right = calculatorFrame.right() + 1;
    const int left = calculatorFrame.left() - tapeFrame.width();
    const bool roomRight = right + tapeFrame.width() - 1 <= available.right();
    const bool roomLeft = left >= available.left();
    int x = right;
    if (!roomRight)
        x = roomLeft ? left : std::max(available.left(), available.right() + 1 - tapeFrame.width());
    return {x, calculatorFrame.top()};
}

}  // namespace calc::app
