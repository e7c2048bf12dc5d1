#pragma once

#include <QString>

class QWidget;

namespace calc::app {

// The modal box that reports a fault which stopped a command: caption "Calculator", the error
// icon and an OK button. A parent window keeps one such box for all its faults.
void ShowErrorBox(QWidget* parent, const QString& text);

}  // namespace calc::app
