#pragma once

class QString;
class QWidget;

namespace calc::app {

// Shows every top-level window made of a plain QWidget to assistive technology as a window.
// Otherwise it counts as a filler, and a screen reader that looks for the frame around the focus
// (Orca) takes the display's frame for it, finds it inactive and does not follow the focus.
void ShowPlainWindowsAsWindows();

// Makes `text` the accessible name of `holder` and tells screen readers, which speak a new name of
// the control that has the focus. An empty text leaves a blank name, since a button without a
// name is named by its caption.
void SpeakAsName(QWidget& holder, const QString& text);

}  // namespace calc::app
