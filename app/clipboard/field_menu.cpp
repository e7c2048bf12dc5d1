#include "field_menu.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace calc::app {
namespace {

// The texts are Qt's, looked up in Qt's catalogue under the line edit's context.
constexpr const char* kQtContext = "QLineEdit";

struct FieldItem {
    const char* text;
    QKeySequence::StandardKey shortcut;
    const char* name;  // the object name and the icon theme's name, as Qt gives them
    const char* icon;
    bool (*enabled)(const QLineEdit& field);
    void (*run)(QLineEdit& field);  // null for Paste
    bool separatorAfter;
};

bool HasSelection(const QLineEdit& field) {
    return field.hasSelectedText() && field.echoMode() == QLineEdit::Normal;
}

// In Qt's order; read-only fields are not given this menu.
const FieldItem kItems[] = {
    {"&Undo", QKeySequence::Undo, "edit-undo", "edit-undo",
     [](const QLineEdit& f) { return f.isUndoAvailable(); }, [](QLineEdit& f) { f.undo(); }, false},
    {"&Redo", QKeySequence::Redo, "edit-redo", "edit-redo",
     [](const QLineEdit& f) { return f.isRedoAvailable(); }, [](QLineEdit& f) { f.redo(); }, true},
    {"Cu&t", QKeySequence::Cut, "edit-cut", "edit-cut", HasSelection, [](QLineEdit& f) { f.cut(); },
     false},
    {"&Copy", QKeySequence::Copy, "edit-copy", "edit-copy", HasSelection,
     [](QLineEdit& f) { f.copy(); }, false},
    {"&Paste", QKeySequence::Paste, "edit-paste", "edit-paste",
     [](const QLineEdit& f) { return !f.isReadOnly(); }, nullptr, false},
    {"Delete", QKeySequence::UnknownKey, "edit-delete", "edit-delete",
     [](const QLineEdit& f) { return f.hasSelectedText(); }, [](QLineEdit& f) { f.del(); }, true},
    {"Select All", QKeySequence::SelectAll, "select-all", "edit-select-all",
     [](const QLineEdit& f) {
         return !f.text().isEmpty() && f.selectedText().size() != f.text().size();
     },
     [](QLineEdit& f) { f.selectAll(); }, false},
};

QString ItemText(const FieldItem& item) {
    QString text = QCoreApplication::translate(kQtContext, item.text);
    if (item.shortcut != QKeySequence::UnknownKey &&
        !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)) {
        text += u'\t' + QKeySequence(item.shortcut).toString(QKeySequence::NativeText);
    }
    return text;
}

}  // namespace

QMenu* CreateFieldMenu(QLineEdit& field, std::function<void()> paste) {
    auto* menu = new QMenu(&field);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const FieldItem& item : kItems) {
        QAction* action = menu->addAction(ItemText(item));
        action->setObjectName(QLatin1String(item.name));
        action->setEnabled(item.enabled(field));
        if (const QIcon icon = QIcon::fromTheme(QLatin1String(item.icon)); !icon.isNull())
            action->setIcon(icon);
        if (item.run != nullptr) {
            QObject::connect(action, &QAction::triggered, &field,
                             [&field, run = item.run] { run(field); });
        } else {
            QObject::connect(action, &QAction::triggered, &field, paste);
        }
        if (item.separatorAfter) menu->addSeparator();
    }
    return menu;
}

}  // namespace calc::app
