/*
 * Picks the face and pixel size of the display's text and sets them on the line edit. Candidate
 * faces are built bold at full size and tested by measuring the display's characters, since a face
 * asked for by name may resolve to another one; the first that passes is then shrunk until a full
 * row fits. The field must already have its final width, because the fit is measured against it
 * once.
 */
#include "display_font.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <algorithm>

#include "engine_state.h"
#include "line_edit_fit.h"

namespace calc::app {
namespace {

constexpr int kDisplayPixelSize = 25;
constexpr int kSmallestDisplayPixelSize = 12;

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
    // Kept in a local because each call returns a new string, and begin and end must come from the
    // same one.
    const QString characters = DisplayCharacters();
    const QFontMetricsF metrics(font);
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    // A blank of zero width fails the face, or one that measures nothing would pass. The
    // comparison is exact, as small differences would add up along the padding.
    return blank > 0 && std::all_of(characters.begin(), characters.end(),
                                    [&](QChar c) { return metrics.horizontalAdvance(c) == blank; });
}

qreal WidestCharacter(const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QChar c : DisplayCharacters())
        widest = std::max(widest, metrics.horizontalAdvance(c));
    return widest;
}

// The largest size up to the display's own in which a display width of the widest characters fits
// the field.
QFont FittedToTheDisplay(QFont font, const QLineEdit& display) {
    for (int size = kDisplayPixelSize; size > kSmallestDisplayPixelSize; --size) {
        font.setPixelSize(size);
        // With 21 columns and a widest character of 15 pixels, the text takes 315 pixels.
        const qreal columns = DisplayWidth * WidestCharacter(font);
        if (LineEditWidthFor(display, columns) <= display.width()) break;
    }
    return font;
}

}  // namespace

QString DisplayCharacters() {
    return QString::fromLatin1(DisplayAlphabet.data(),
                               static_cast<qsizetype>(DisplayAlphabet.size()));
}

DisplayFontChoice ChooseDisplayFont(const QLineEdit& display) {
    for (const QFont& candidate : {NamedMonospace(), FontconfigMonospace()}) {
        if (EveryCharacterAsWideAsTheBlank(candidate))
            return {FittedToTheDisplay(candidate, display), true};
    }
    // Both faces failed, so the size is fitted by the widest character and the caller must align
    // without padding.
    return {FittedToTheDisplay(NamedMonospace(), display), false};
}

void ApplyDisplayFont(QLineEdit& display) {
    const DisplayFontChoice choice = ChooseDisplayFont(display);
    display.setFont(choice.font);
    if (!choice.fixedPitch) display.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace calc::app
