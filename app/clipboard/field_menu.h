#pragma once

#include <functional>

class QLineEdit;
class QMenu;

namespace calc::app {

// The context menu of an editable field, with the items, texts (Qt's own translations), shortcuts
// and icons of Qt's standard line-edit menu. Qt's own menu reads the clipboard to enable its
// Paste item, and pastes with a read that waits for the clipboard's owner; here Paste is enabled
// whenever the field is editable, and choosing it calls `paste`. The menu deletes itself once
// closed.
QMenu* CreateFieldMenu(QLineEdit& field, std::function<void()> paste);

}  // namespace calc::app
