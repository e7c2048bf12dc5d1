#pragma once

#include <QColor>
#include <QFont>

#include "key_table.h"

class QWidget;

namespace calc::app {

// The window's sans-serif face at a pixel size; the pixel sizes are the window's own and are
// not scaled for the desktop's text size.
QFont SansFont(int pixelSize, bool bold);
QFont SansFont(const CaptionFont& font);

// Gives a control's text the colour, whatever kind of control draws it.
void SetTextColour(QWidget* widget, Rgb rgb);
void SetFieldColours(QWidget* widget, Rgb text, Rgb background);

// The window keeps the classic three-dimensional look its fixed layout and colours were drawn
// for, with the light grey button face, whatever the desktop's theme. Call once all controls
// exist.
void ApplyClassicLook(QWidget* window);

}  // namespace calc::app
