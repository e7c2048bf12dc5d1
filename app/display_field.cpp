/*
 * Keeps the base field's own mouse and keyboard handling out: the mouse handlers consume their
 * events before it can select text, and key presses are passed on.
 */
#include "display_field.h"

#include <QMouseEvent>

namespace calc::app {

DisplayField::DisplayField(QWidget* parent) : SunkenField(parent) {
    // Read-only: Qt then neither draws nor blinks a caret.
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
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
    // An ignored key event goes on to the parent widget, so keys pressed while this field has the
    // focus can be handled there.
    event->ignore();
}

}  // namespace calc::app
