#pragma once

#include "sunken_field.h"

namespace calc::app {

// The display: a read-only field that is a pure indicator. It shows no caret and selects no text;
// a click gives it the focus, and while the left button is held the pointer says that nothing can
// be dragged from it. Keys typed while it has the focus do nothing to it.
class DisplayField final : public SunkenField {
  public:
    explicit DisplayField(QWidget* parent = nullptr);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace calc::app
