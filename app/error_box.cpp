#include "error_box.h"

#include <QMessageBox>

namespace calc::app {

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Calculator"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

}  // namespace calc::app
