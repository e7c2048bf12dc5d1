#include "panel_key.h"

#include <qdrawutil.h>
#include <QPainter>

namespace calc::app {

PanelKey::PanelKey(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Window);
}

void PanelKey::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.color(backgroundRole()));
    qDrawShadePanel(&painter, rect(), pal, isDown(), 1);
    painter.setPen(pal.color(QPalette::ButtonText));
    painter.setFont(font());
    // A pressed key's caption moves with its face, as on a push button.
    const QRect captionRect = isDown() ? rect().translated(1, 1) : rect();
    painter.drawText(captionRect, Qt::AlignCenter, text());
}

}  // namespace calc::app
