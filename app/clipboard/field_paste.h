#pragma once

#include <QClipboard>
#include <QObject>

class QLineEdit;

namespace calc::app {

class ClipboardFetch;
class InputQueue;

// Takes the pastes of an editable field of the window: the paste keys, the Paste item of its
// context menu and, on X11, the middle click that pastes the selection. Qt's own pastes would read
// Qt's clipboard and block the window while the owner does not answer; the field gets the fetched
// text instead, in its turn among the window's input.
class FieldPaste final : public QObject {
  public:
    FieldPaste(QLineEdit* field, InputQueue& input, ClipboardFetch& fetch);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Paste(QClipboard::Mode mode);

    QLineEdit* field_;
    InputQueue& input_;
    ClipboardFetch& fetch_;
};

}  // namespace calc::app
