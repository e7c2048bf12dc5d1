#include "tape_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QVBoxLayout>

#include <algorithm>

#include "tape_model.h"
#include "tape_save.h"
#include "virtual_key.h"

namespace calc::app {
namespace {

constexpr int kInitialWidth = 300;
constexpr int kMinimumWidth = 160;

QString Text(const char* text) {
    return QCoreApplication::translate("Tape", text);
}

QString ChooseFileWithDialog(QWidget* parent) {
    QFileDialog dialog(parent, Text(QT_TRANSLATE_NOOP("Tape", "Save tape")),
                       QDir::home().filePath(QStringLiteral("tape.txt")),
                       Text(QT_TRANSLATE_NOOP("Tape", "Text files (*.txt)")) +
                           QStringLiteral(";;") + Text(QT_TRANSLATE_NOOP("Tape", "All files (*)")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void ShowSaveError(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, Text(QT_TRANSLATE_NOOP("Tape", "Tape")), text);
}

}  // namespace

TapeWindow::TapeWindow(TapeModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window),
      list_(new TapeList(this)),
      menu_(new QMenu(this)),
      chooseFile_(ChooseFileWithDialog),
      reportError_(ShowSaveError) {
    setObjectName(QLatin1String(tape_name::kWindow));
    setWindowTitle(Text(QT_TRANSLATE_NOOP("Tape", "Tape")));
    resize(kInitialWidth, height());
    setMinimumWidth(kMinimumWidth);

    list_->setObjectName(QLatin1String(tape_name::kList));
    list_->setAccessibleName(Text(QT_TRANSLATE_NOOP("Tape", "Tape")));
    list_->setModel(&model);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every line is one text line high, so the view need not measure each.
    list_->setUniformItemSizes(true);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { OpenMenu(list_->viewport()->mapToGlobal(at)); });
    connect(&model, &QAbstractItemModel::rowsInserted, list_, &QAbstractItemView::scrollToBottom);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    setFocusProxy(list_);
    BuildMenu();
    list_->scrollToBottom();
}

void TapeWindow::BuildMenu() {
    menu_->setObjectName(QLatin1String(tape_name::kMenu));
    struct Item {
        const char* name;
        const char* text;
        QKeySequence shortcut;
        void (TapeWindow::*run)();  // null: select all
        bool separatorBefore;
    };
    const Item items[] = {
        {tape_name::kCopyItem, QT_TRANSLATE_NOOP("Tape", "Copy"), QKeySequence::Copy,
         &TapeWindow::Copy, false},
        {tape_name::kSelectAllItem, QT_TRANSLATE_NOOP("Tape", "Select all"),
         QKeySequence::SelectAll, nullptr, false},
        {tape_name::kClearItem,
         QT_TRANSLATE_NOOP("Tape", "Clear tape"),
         {},
         &TapeWindow::clearRequested,
         true},
        {tape_name::kSaveItem,
         QT_TRANSLATE_NOOP("Tape", "Save as…"),
         {},
         &TapeWindow::SaveAs,
         false},
    };
    for (const Item& item : items) {
        if (item.separatorBefore) menu_->addSeparator();
        QAction* action = menu_->addAction(Text(item.text));
        action->setObjectName(QLatin1String(item.name));
        // Shown in the menu; the keys themselves are taken by TakeKey.
        action->setShortcut(item.shortcut);
        action->setShortcutContext(Qt::WidgetShortcut);
        if (item.run != nullptr) {
            connect(action, &QAction::triggered, this, item.run);
        } else {
            connect(action, &QAction::triggered, list_, &QAbstractItemView::selectAll);
        }
    }
}

void TapeWindow::OpenMenu(const QPoint& at) {
    menu_->popup(at);
}

QStringList TapeWindow::AllLines() const {
    QStringList lines;
    const QAbstractItemModel& model = *list_->model();
    for (int row = 0; row < model.rowCount(); ++row)
        lines.append(model.index(row, 0).data().toString());
    return lines;
}

QStringList TapeWindow::LinesToCopy() const {
    QModelIndexList selected = list_->selectionModel()->selectedRows();
    if (selected.isEmpty()) return AllLines();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex& index : selected)
        lines.append(index.data().toString());
    return lines;
}

void TapeWindow::Copy() {
    QGuiApplication::clipboard()->setText(LinesToCopy().join(u'\n'));
}

void TapeWindow::SaveAs() {
    const QString path = chooseFile_(this);
    if (path.isEmpty()) return;
    if (const auto failure = SaveLines(path, AllLines())) {
        reportError_(this, Text(QT_TRANSLATE_NOOP("Tape", "The tape could not be saved to %1."))
                                   .arg(QDir::toNativeSeparators(path)) +
                               u'\n' + *failure);
    }
}

bool TapeWindow::TakeKey(const QKeyEvent& key) {
    // Read as the calculator reads its keys, so that Ctrl+C and Ctrl+A work under any layout
    // and with Shift held, as in the calculator's own window.
    namespace vk = input::vk;
    const int code = input::VirtualKeyOf(key, input::ScanCodesOfThisPlatform());
    const input::KeyTable table = input::ChooseTable(input::ModifiersOf(key));
    const bool ctrl = table == input::KeyTable::Ctrl;
    if (code == vk::Escape && table == input::KeyTable::Plain) {
        close();
    } else if (ctrl && (code == vk::LetterA + ('C' - 'A') || code == vk::Insert)) {
        Copy();
    } else if (ctrl && code == vk::LetterA) {
        list_->selectAll();
    } else if (input::IsContextMenuKey(key)) {
        const QRect current = list_->visualRect(list_->currentIndex());
        const QPoint at = current.isValid() ? current.bottomLeft() : QPoint(0, 0);
        OpenMenu(list_->viewport()->mapToGlobal(at));
    } else {
        return false;
    }
    return true;
}

void TapeWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

}  // namespace calc::app
