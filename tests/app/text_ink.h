#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

class QLineEdit;

namespace calc::app::testing {

// The box around the pixels of `area` that stand out from the background: the ink of a text.
// Empty when there is none.
QRect InkBox(const QImage& image, const QRect& area, const QColor& background);

// Whether an image of a field shows its text whole: inside the field's two-pixel edge, the ink is
// as wide and as high as that of the same text drawn on its own, so that nothing was scrolled
// out of sight, clipped or drawn over by the edge. `fieldImage` is the field as drawn (a grab of
// the widget, or of the screen where it is).
::testing::AssertionResult ShowsWholeText(const QImage& fieldImage, const QLineEdit& field);

}  // namespace calc::app::testing
