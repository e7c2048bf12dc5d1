#pragma once

#include <QLineEdit>

namespace calc::app {

// A single-line field inside a two-pixel sunken edge. The edge is drawn over the field's own
// margins, so that the text keeps the field's whole width: the display needs every pixel of it
// for its 21 characters.
class SunkenField : public QLineEdit {
  public:
    explicit SunkenField(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace calc::app
