#include "display_font.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <algorithm>

#include "line_edit_fit.h"

namespace calc::app {
namespace {

constexpr int kDisplayColumns = 21;
constexpr int kDisplayPixelSize = 25;
constexpr int kSmallestDisplayPixelSize = 12;

// What the display shows: the padding blank, the digits up to hexadecimal F, and the marks of a
// number.
const QString kDisplayCharacters = QStringLiteral(" 0123456789ABCDEF$,.e+-");

QFont BoldAtDisplaySize(QFont font) {
    font.setFixedPitch(true);
    font.setPixelSize(kDisplayPixelSize);
    font.setBold(true);
    return font;
}

QFont NamedMonospace() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"),
                      QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::TypeWriter);
    return BoldAtDisplaySize(font);
}

// Fontconfig's own choice for "monospace", where the named faces are missing or have been
// replaced by a proportional one.
QFont FontconfigMonospace() {
    QFont font(QStringLiteral("monospace"));
    font.setStyleHint(QFont::TypeWriter);
    return BoldAtDisplaySize(font);
}

bool EveryCharacterAsWideAsTheBlank(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    return blank > 0 && std::all_of(kDisplayCharacters.begin(), kDisplayCharacters.end(),
                                    [&](QChar c) { return metrics.horizontalAdvance(c) == blank; });
}

qreal WidestCharacter(const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QChar c : kDisplayCharacters)
        widest = std::max(widest, metrics.horizontalAdvance(c));
    return widest;
}

// The largest size up to the display's own in which 21 of the widest characters fit the field.
QFont FittedToTheDisplay(QFont font, const QLineEdit& display) {
    for (int size = kDisplayPixelSize; size > kSmallestDisplayPixelSize; --size) {
        font.setPixelSize(size);
        if (LineEditWidthFor(display, kDisplayColumns * WidestCharacter(font)) <= display.width())
            break;
    }
    return font;
}

}  // namespace

DisplayFontChoice ChooseDisplayFont(const QLineEdit& display) {
    for (const QFont& candidate : {NamedMonospace(), FontconfigMonospace()}) {
        if (EveryCharacterAsWideAsTheBlank(candidate))
            return {FittedToTheDisplay(candidate, display), true};
    }
    return {FittedToTheDisplay(NamedMonospace(), display), false};
}

void ApplyDisplayFont(QLineEdit& display) {
    const DisplayFontChoice choice = ChooseDisplayFont(display);
    display.setFont(choice.font);
    if (!choice.fixedPitch) display.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace calc::app
