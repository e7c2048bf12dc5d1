#include "text_ink.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>

#include <cstdlib>

namespace calc::app::testing {
namespace {

// A pixel is ink when one of its channels differs this much from the background; faint edges of
// smoothed glyphs fall below it alike in the field and in the free text.
constexpr int kInkThreshold = 64;
// The sunken edge drawn over the field's margins: ink under it is lost.
constexpr int kEdge = 2;

bool IsInk(QRgb pixel, const QColor& background) {
    return std::abs(qRed(pixel) - background.red()) > kInkThreshold ||
           std::abs(qGreen(pixel) - background.green()) > kInkThreshold ||
           std::abs(qBlue(pixel) - background.blue()) > kInkThreshold;
}

// The text drawn in the field's font and colours on a canvas large enough for all of it, in the
// direction the field lays it out.
QRect FreeInk(const QLineEdit& field) {
    const QString text = field.text();
    const QFontMetricsF metrics(field.font());
    const int margin = 3 * field.font().pixelSize();
    QImage canvas(static_cast<int>(metrics.horizontalAdvance(text)) + 2 * margin,
                  static_cast<int>(metrics.height()) + 2 * margin, QImage::Format_RGB32);
    const QColor background = field.palette().color(QPalette::Base);
    canvas.fill(background);
    QPainter painter(&canvas);
    painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.setFont(field.font());
    painter.setPen(field.palette().color(QPalette::Text));
    painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
    painter.end();
    return InkBox(canvas, canvas.rect(), background);
}

}  // namespace

QRect InkBox(const QImage& image, const QRect& area, const QColor& background) {
    QRect box;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (IsInk(rgb.pixel(x, y), background)) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

::testing::AssertionResult ShowsWholeText(const QImage& fieldImage, const QLineEdit& field) {
    const QRect inside = fieldImage.rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
    const QRect shown = InkBox(fieldImage, inside, field.palette().color(QPalette::Base));
    const QRect free = FreeInk(field);
    if (free.isEmpty()) return ::testing::AssertionFailure() << "the text has no ink";
    if (shown.width() < free.width() || shown.height() < free.height()) {
        return ::testing::AssertionFailure()
               << "the field shows " << shown.width() << " x " << shown.height()
               << " pixels of ink where the text has " << free.width() << " x " << free.height()
               << " (field " << field.width() << " x " << field.height() << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace calc::app::testing
