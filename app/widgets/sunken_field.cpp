/*
 * Lets the line edit paint itself first, then draws the sunken edge on top, where the field's
 * painting cannot cover it.
 */
#include "sunken_field.h"

#include <qdrawutil.h>
#include <QPainter>

namespace calc::app {

SunkenField::SunkenField(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SunkenField::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette(), true);
}

}  // namespace calc::app
