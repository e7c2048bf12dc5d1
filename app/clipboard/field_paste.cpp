#include "field_paste.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

#include "clipboard_fetch.h"
#include "field_menu.h"
#include "input_queue.h"

namespace calc::app {

FieldPaste::FieldPaste(QLineEdit* field, InputQueue& input, ClipboardFetch& fetch)
    : QObject(field), field_(field), input_(input), fetch_(fetch) {
    field->installEventFilter(this);
}

bool FieldPaste::eventFilter(QObject* watched, QEvent* event) {
    if (watched != field_ || field_->isReadOnly()) return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Paste)) {
                Paste(QClipboard::Clipboard);
                return true;
            }
            if (!input_.Busy()) return false;
            // Typed while a paste waits: the key goes to the field after the pasted text. It is
            // handed to the field alone, since the window has already seen it.
            input_.Run([field = field_, typed = std::shared_ptr<QKeyEvent>(key->clone())] {
                static_cast<QObject*>(field)->event(typed.get());
            });
            return true;
        }
        case QEvent::ContextMenu: {
            QMenu* menu = CreateFieldMenu(*field_, [this] { Paste(QClipboard::Clipboard); });
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        case QEvent::MouseButtonRelease:
            // Where the selection cannot be fetched without blocking (not on X11), Qt pastes it.
            if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection() || !fetch_.EnsureReader()) {
                return false;
            }
            Paste(QClipboard::Selection);
            return true;
        default:
            return false;
    }
}

void FieldPaste::Paste(QClipboard::Mode mode) {
    input_.Run([this, mode, asked = fetch_.InputTime()] {
        input_.Hold();
        // As Qt's middle click: the selection's text goes in at the click, not over a selection.
        if (mode == QClipboard::Selection) field_->deselect();
        fetch_.Fetch(mode, asked, [this](std::string text) {
            field_->insert(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            input_.Release();
        });
    });
}

}  // namespace calc::app
