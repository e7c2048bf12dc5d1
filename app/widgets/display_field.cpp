#include "display_field.h"

#include <QMouseEvent>

#include <limits>

namespace calc::app {

DisplayField::DisplayField(QWidget* parent) : SunkenField(parent) {
    // Read-only: Qt then neither draws nor blinks a caret.
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The display shows the whole text the engine holds: a paste may bring up to LongestPaste
    // characters and keys may add more, so the field cuts nothing (a line edit keeps the first
    // 32767 characters by default).
    setMaxLength(std::numeric_limits<int>::max());
}

void DisplayField::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        setCursor(Qt::ForbiddenCursor);
    }
    event->accept();
}

void DisplayField::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void DisplayField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) setCursor(Qt::ArrowCursor);
    event->accept();
}

void DisplayField::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void DisplayField::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

}  // namespace calc::app
