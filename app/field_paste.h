#pragma once

#include <QObject>

class QLineEdit;

namespace calc::app {

class ClipboardFetch;
class InputQueue;

// Takes the paste keys from an editable field of the window: its own paste would read Qt's
// clipboard and block the window while the clipboard's owner does not answer. The field gets the
// fetched text instead, in its turn among the window's input.
class FieldPaste final : public QObject {
  public:
    FieldPaste(QLineEdit* field, InputQueue& input, ClipboardFetch& fetch);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* field_;
    InputQueue& input_;
    ClipboardFetch& fetch_;
};

}  // namespace calc::app
