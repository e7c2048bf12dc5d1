#include "window_style.h"

#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace calc::app {
namespace {

// DejaVu Sans is about as wide as the bitmap face the layout was measured with, so captions and
// the status line's width rule keep their proportions.
const QStringList kSansFamilies{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};

}  // namespace

QFont SansFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(kSansFamilies);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont SansFont(const CaptionFont& font) {
    return SansFont(font.pixelSize, font.bold);
}

void SetTextColour(QWidget* widget, Rgb rgb) {
    QPalette palette = widget->palette();
    const QColor colour = ToColor(rgb);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, colour);
    }
    widget->setPalette(palette);
}

void SetFieldColours(QWidget* widget, Rgb text, Rgb background) {
    SetTextColour(widget, text);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, ToColor(background));
    widget->setPalette(palette);
}

void ApplyClassicLook(QWidget* window) {
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (style == nullptr) return;
    style->setParent(window);
    window->setPalette(style->standardPalette());
    window->setStyle(style);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->setStyle(style);
}

}  // namespace calc::app
