#include "error_box.h"

#include <QMessageBox>

namespace calc::app {

namespace {
const QString kErrorBoxName = QStringLiteral("ErrorBox");
}  // namespace

void ShowErrorBox(QWidget* parent, const QString& text) {
    if (parent == nullptr) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Calculator"), text, QMessageBox::Ok);
        box.exec();
        return;
    }
    // A window keeps its box from the first fault on. A box built afresh builds its icons afresh,
    // and each new icon, once painted, leaves its pixmap under a key of its own in Qt's pixmap
    // cache, which only its size limit of megabytes trims.
    auto* box = parent->findChild<QMessageBox*>(kErrorBoxName, Qt::FindDirectChildrenOnly);
    if (box == nullptr) {
        box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Calculator"), text,
                              QMessageBox::Ok, parent);
        box->setObjectName(kErrorBoxName);
    }
    box->setText(text);
    box->exec();
}

}  // namespace calc::app
