#include "qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace calc::input {

std::string QtClipboard::Text() const {
    QString text = QGuiApplication::clipboard()->text(mode_);
    // A plain-text clipboard ends at its first NUL.
    if (const qsizetype nul = text.indexOf(QChar(u'\0')); nul >= 0) text.truncate(nul);
    return text.toUtf8().toStdString();
}

void QtClipboard::SetText(std::string_view text) {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), mode_);
}

}  // namespace calc::input
