#pragma once

class QWidget;

namespace calc::app {

// Centres the top-level `window` on the primary screen's available area (the screen less the
// panels and docks). Before the first showing only the client area's size is known, so the
// window is placed by it; once a window manager has framed the shown window, the frame, title
// bar included, is centred. Does nothing without a screen.
void CentreOnAvailableArea(QWidget& window);

}  // namespace calc::app
