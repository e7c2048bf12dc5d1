#pragma once

#include <QLineEdit>
#include <QMargins>
#include <QStyle>

#include <cmath>

namespace calc::app {

// The width a frameless line edit needs to show a text of the given advance whole, without
// scrolling any of it out of sight: the field keeps two pixels of margin on each side, and
// scrolls as soon as the text, one more pixel and the cursor (counted even while not drawn) do
// not fit between them.
inline int LineEditWidthFor(const QLineEdit& field, qreal textAdvance) {
    constexpr int kSideMargins = 2 * 2;
    const int cursor = field.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &field);
    const QMargins textMargins = field.textMargins();
    return static_cast<int>(std::ceil(textAdvance)) + 1 + cursor + kSideMargins +
           textMargins.left() + textMargins.right();
}

}  // namespace calc::app
