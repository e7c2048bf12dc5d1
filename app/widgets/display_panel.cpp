#include "display_panel.h"

#include <QMouseEvent>

namespace calc::app {

void MakeRaisedPanel(QFrame* frame) {
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
}

DisplayPanel::DisplayPanel(QWidget* parent) : QFrame(parent) {
    MakeRaisedPanel(this);
}

void DisplayPanel::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click that a child left unhandled climbs here too; only the bare frame counts.
    if (event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr) {
        emit doubleClickedOutsideFields();
    }
    event->accept();
}

}  // namespace calc::app
