#pragma once

#include <QFont>
#include <QString>

class QLineEdit;

namespace calc::app {

// Every character the display can show, as the engine lists them.
QString DisplayCharacters();

struct DisplayFontChoice {
    QFont font;
    bool fixedPitch;  // false only where the system has no fixed-pitch face at all
};

// The display's face, chosen when the window is built and checked as fontconfig actually resolves
// it: every character the display shows must be as wide as the blank, so that the blanks that pad
// the number to 21 characters align it on the right, and 21 characters must fit the display. The
// faces asked for are Liberation Mono (the metrics of the classic typewriter face), Courier New
// and DejaVu Sans Mono, then whatever fontconfig offers as monospace. The face is bold and 25
// pixels high, smaller only where 21 of its characters would not fit.
DisplayFontChoice ChooseDisplayFont(const QLineEdit& display);

// Gives the display its face. Where no fixed-pitch face is installed, the display aligns its text
// on the right instead, so that the number still ends at the right edge.
void ApplyDisplayFont(QLineEdit& display);

}  // namespace calc::app
