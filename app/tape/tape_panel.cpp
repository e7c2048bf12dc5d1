/*
 * Shows the tape as a list with a context menu, and copies, saves or hands back its lines. Mouse,
 * menu and key actions all pass through inOrder_, so they run in turn with the window's other
 * input. The list may lag behind the record, so actions that read lines or rows emit aboutToRead
 * first, which lets the owner bring the model up to date. Lines that must outlast such an update
 * are held as persistent indexes, not row numbers.
 */
#include "tape_panel.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

#include "tape_model.h"
#include "tape_save.h"
#include "virtual_key.h"

namespace calc::app {
namespace {

// Looks the text up when called; QT_TRANSLATE_NOOP at the callers only marks the literal for
// extraction, so the context "Tape" must be the same in both places.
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
    // A cancelled dialog gives an empty path, which SaveAs takes as the sign to stop.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void ShowSaveError(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, Text(QT_TRANSLATE_NOOP("Tape", "Tape")), text);
}

}  // namespace

TapePanel::TapePanel(TapeModel& model, InOrder inOrder, QWidget* parent)
    : QWidget(parent),
      list_(new TapeList(this)),
      menu_(new QMenu(this)),
      inOrder_(std::move(inOrder)),
      chooseFile_(ChooseFileWithDialog),
      reportError_(ShowSaveError) {
    setObjectName(QLatin1String(tape_name::kPanel));
    setFixedWidth(kWidth);

    list_->setObjectName(QLatin1String(tape_name::kList));
    list_->setAccessibleName(Text(QT_TRANSLATE_NOOP("Tape", "Tape")));
    list_->setModel(&model);
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every line is one text line high, so the view need not measure each.
    list_->setUniformItemSizes(true);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // Kept as the line itself, which older lines dropped meanwhile do not change.
        const QPersistentModelIndex line(list_->indexAt(at));
        inOrder_([this, line, at] { OpenMenu(line, list_->viewport()->mapToGlobal(at)); });
    });
    connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        inOrder_([this, line = QPersistentModelIndex(index)] { UseResult(line); });
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    // Focus given to the panel lands on the list, so callers need not know of the list.
    setFocusProxy(list_);
    BuildMenu();
    // The record may hold lines from before the panel was built, so the view starts at the newest.
    list_->scrollToBottom();
}

// Runs a change of the model without moving what the user is looking at. Position and top line
// must be read before the change, because it alters the scroll range. A view at its end follows
// the new lines; an empty list counts as at its end. Otherwise the old top line is put back on
// top, unless it was itself dropped, which leaves its index invalid.
void TapePanel::KeepingView(const std::function<void()>& change) {
    const QScrollBar& scroll = *list_->verticalScrollBar();
    const bool atEnd = scroll.value() == scroll.maximum();
    const QPersistentModelIndex top(list_->indexAt(QPoint(0, 0)));
    change();
    if (atEnd) {
        list_->scrollToBottom();
    } else if (top.isValid()) {
        list_->scrollTo(top, QAbstractItemView::PositionAtTop);
    }
}

void TapePanel::BuildMenu() {
    menu_->setObjectName(QLatin1String(tape_name::kMenu));
    struct Item {
        const char* name;
        const char* text;
        QKeySequence shortcut;
        // Points to a slot-like method or to a signal: calling clearRequested through it emits the
        // signal.
        void (TapePanel::*run)();
        bool separatorBefore;
    };
    const Item items[] = {
        {tape_name::kUseResultItem,
         QT_TRANSLATE_NOOP("Tape", "Use result"),
         {},
         &TapePanel::UseMenuLineResult,
         false},
        {tape_name::kCopyItem, QT_TRANSLATE_NOOP("Tape", "Copy"), QKeySequence::Copy,
         &TapePanel::Copy, true},
        {tape_name::kSelectAllItem, QT_TRANSLATE_NOOP("Tape", "Select all"),
         QKeySequence::SelectAll, &TapePanel::SelectAll, false},
        {tape_name::kClearItem,
         QT_TRANSLATE_NOOP("Tape", "Clear tape"),
         {},
         &TapePanel::clearRequested,
         true},
        {tape_name::kSaveItem,
         QT_TRANSLATE_NOOP("Tape", "Save as…"),
         {},
         &TapePanel::SaveAs,
         false},
    };
    for (const Item& item : items) {
        if (item.separatorBefore) menu_->addSeparator();
        QAction* action = menu_->addAction(Text(item.text));
        action->setObjectName(QLatin1String(item.name));
        // Shown in the menu; the keys themselves are taken by TakeKey.
        action->setShortcut(item.shortcut);
        // Confines the shortcut to the menu itself, so that it does not compete with TakeKey while
        // the list has the focus.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this,
                [this, run = item.run] { inOrder_([this, run] { (this->*run)(); }); });
    }
}

// The menu's "Use result" is for the line it was opened on, and offered only where that line
// has a result.
void TapePanel::OpenMenu(const QPersistentModelIndex& line, const QPoint& at) {
    // Updating first lets the enabled state below be read from the current rows. An invalid line,
    // as from a click below the last one, yields no data and so disables the item.
    emit aboutToRead();
    menuLine_ = line;
    menu_->findChild<QAction*>(QLatin1String(tape_name::kUseResultItem))
        ->setEnabled(line.data(TapeModel::kResultRole).isValid());
    menu_->popup(at);
}

void TapePanel::UseMenuLineResult() {
    UseResult(menuLine_);
}

void TapePanel::UseResult(const QPersistentModelIndex& line) {
    // The update may remove rows, so validity and row number are read only after it. If two older
    // lines go, a line at row 5 is reported as row 3; a line that was dropped itself is ignored.
    emit aboutToRead();
    if (line.isValid()) emit useResultRequested(line.row());
}

void TapePanel::SelectAll() {
    emit aboutToRead();
    list_->selectAll();
}

QStringList TapePanel::AllLines() const {
    QStringList lines;
    const QAbstractItemModel& model = *list_->model();
    for (int row = 0; row < model.rowCount(); ++row)
        lines.append(model.index(row, 0).data().toString());
    return lines;
}

// Without a selection the whole tape is copied. The selection model promises no row order, so the
// rows are sorted: picking row 7 and then row 2 still copies row 2 first.
QStringList TapePanel::LinesToCopy() const {
    QModelIndexList selected = list_->selectionModel()->selectedRows();
    if (selected.isEmpty()) return AllLines();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex& index : selected)
        lines.append(index.data().toString());
    return lines;
}

void TapePanel::Copy() {
    emit aboutToRead();
    QGuiApplication::clipboard()->setText(LinesToCopy().join(u'\n'));
}

void TapePanel::SaveAs() {
    const QString path = chooseFile_(this);
    if (path.isEmpty()) return;
    // Comes after the dialog, whose own event loop may let further lines be written while it is
    // open; the file then includes them.
    emit aboutToRead();
    if (const auto failure = SaveLines(path, AllLines())) {
        // The path is filled in before the failure text is appended, so a percent sign in that
        // text is not taken for a placeholder.
        reportError_(this, Text(QT_TRANSLATE_NOOP("Tape", "The tape could not be saved to %1."))
                                   .arg(QDir::toNativeSeparators(path)) +
                               u'\n' + *failure);
    }
}

// Returns true when the tape takes the key, even though its action may run later through inOrder_;
// false leaves the key to others, such as the calculator.
bool TapePanel::TakeKey(const QKeyEvent& key) {
    // Read as the calculator reads its keys, so that Ctrl+C and Ctrl+A work under any layout
    // and with Shift held, as in the calculator's own window.
    namespace vk = input::vk;
    const int code = input::VirtualKeyOf(key, input::ScanCodesOfThisPlatform());
    const input::KeyTable table = input::ChooseTable(input::ModifiersOf(key));
    const bool ctrl = table == input::KeyTable::Ctrl;
    if (code == vk::Escape && table == input::KeyTable::Plain) {
        // Letter codes are consecutive, so C is LetterA plus 2. Escape closes only in the plain
        // table; with Ctrl held it is not taken here.
        inOrder_([this] { emit closeRequested(); });
    } else if (ctrl && (code == vk::LetterA + ('C' - 'A') || code == vk::Insert)) {
        inOrder_([this] { Copy(); });
    } else if (ctrl && code == vk::LetterA) {
        inOrder_([this] { SelectAll(); });
    } else if (input::IsContextMenuKey(key)) {
        inOrder_([this] {
            const QModelIndex current = list_->currentIndex();
            // Without a current line the rectangle is not valid, and the menu opens at the list's
            // top left corner with "Use result" disabled.
            const QRect box = list_->visualRect(current);
            const QPoint at = box.isValid() ? box.bottomLeft() : QPoint(0, 0);
            OpenMenu(current, list_->viewport()->mapToGlobal(at));
        });
    } else {
        return false;
    }
    return true;
}

}  // namespace calc::app
