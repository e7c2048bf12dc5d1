/*
 * Filters the field's events and replaces a paste key press by a clipboard fetch whose callback
 * inserts the text.
 */
#include "field_paste.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "clipboard_fetch.h"
#include "input_queue.h"

namespace calc::app {

FieldPaste::FieldPaste(QLineEdit* field, InputQueue& input, ClipboardFetch& fetch)
    : QObject(field), field_(field), input_(input), fetch_(fetch) {
    field->installEventFilter(this);
}

bool FieldPaste::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || event->type() != QEvent::KeyPress ||
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) || field_->isReadOnly()) {
        return false;
    }
    input_.Run([this] {
        // Held until the callback has inserted the text, so that later input cannot overtake the
        // paste.
        input_.Hold();
        fetch_.Fetch([this](std::string text) {
            field_->insert(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            input_.Release();
        });
    });
    // Consumed, or the field would also paste by itself.
    return true;
}

}  // namespace calc::app
