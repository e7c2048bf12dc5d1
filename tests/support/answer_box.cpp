#include "answer_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

namespace calc::tests {

void WhenBoxOpens(std::function<void(QMessageBox& box)> inspect,
                  QMessageBox::StandardButton button) {
    QTimer::singleShot(0, [inspect = std::move(inspect), button] {
        QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box.isNull()) {
            ADD_FAILURE() << "no message box is open";
            return;
        }
        const auto answer = qScopeGuard([&box, button] {
            if (!box.isNull() && box->isVisible()) box->button(button)->click();
        });
        inspect(*box);
    });
}

}  // namespace calc::tests
