#pragma once

#include <QFrame>

namespace calc::app {

// The raised frame around the display area. A double click on the frame itself, not on one of
// the fields or buttons it holds, is reported.
class DisplayPanel final : public QFrame {
    Q_OBJECT
  public:
    explicit DisplayPanel(QWidget* parent = nullptr);

  signals:
    void doubleClickedOutsideFields();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A raised frame without a caption, as the keypad and the angle-unit switch sit on.
void MakeRaisedPanel(QFrame* frame);

}  // namespace calc::app
