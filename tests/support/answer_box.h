#pragma once

#include <QMessageBox>

#include <functional>

namespace calc::tests {

// Hands INSPECT the message box that the code under test is about to show, once the box is open,
// then answers it with BUTTON: also when a check in INSPECT fails, so that a failing check never
// leaves the test waiting on the box. Call it just before the code that shows the box.
void WhenBoxOpens(std::function<void(QMessageBox& box)> inspect,
                  QMessageBox::StandardButton button = QMessageBox::Ok);

}  // namespace calc::tests
