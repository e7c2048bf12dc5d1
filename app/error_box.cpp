#include "error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace calc::app {

namespace {

const QString kKeptBoxName = QStringLiteral("ErrorBox");

QMessageBox* NewErrorBox(QWidget* parent) {
    return new QMessageBox(QMessageBox::Critical,
                           QCoreApplication::translate("ErrorBox", "Calculator"), QString(),
                           QMessageBox::Ok, parent);
}

}  // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
    // A window keeps its box from the first fault on. A box built afresh builds its icons afresh,
    // and each new icon, once painted, leaves its pixmap under a key of its own in Qt's pixmap
    // cache, which only its size limit of megabytes trims.
    QMessageBox* box =
        parent ? parent->findChild<QMessageBox*>(kKeptBoxName, Qt::FindDirectChildrenOnly)
               : nullptr;
    if (parent != nullptr && box == nullptr) {
        box = NewErrorBox(parent);
        box->setObjectName(kKeptBoxName);
    }
    // Without a window, or for a fault while the kept box is still up, a box of its own that goes
    // when it closes.
    if (box == nullptr || box->isVisible()) {
        box = NewErrorBox(parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
    }
    box->setText(text);
    box->exec();
}

}  // namespace calc::app
