#pragma once

#include <QAbstractButton>

namespace calc::app {

// A panel used as a key: a raised frame with a centred caption that reacts to a click and never
// takes the focus. It looks sunken while it is held down. Its face is drawn in the palette's
// colour of its background role, its caption in the button-text colour.
class PanelKey final : public QAbstractButton {
  public:
    explicit PanelKey(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace calc::app
