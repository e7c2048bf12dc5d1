#pragma once

#include <QListView>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QMenu;

namespace calc::app {

class TapeModel;

// The object names by which tests and accessibility tools find the tape's parts.
namespace tape_name {
inline constexpr char kPanel[] = "TapePanel";
inline constexpr char kList[] = "TapeList";
inline constexpr char kMenu[] = "TapeMenu";
inline constexpr char kUseResultItem[] = "TapeUseResult";
inline constexpr char kCopyItem[] = "TapeCopy";
inline constexpr char kSelectAllItem[] = "TapeSelectAll";
inline constexpr char kClearItem[] = "TapeClear";
inline constexpr char kSaveItem[] = "TapeSave";
}  // namespace tape_name

// The list of the tape's lines. Typed text works the calculator, so it does not search the list.
class TapeList final : public QListView {
  public:
    explicit TapeList(QWidget* parent) : QListView(parent) {}
    void keyboardSearch(const QString&) override {}
};

// The tape as a part of the calculator's window, to the right of the calculator: a read-only
// list of the lines, newest at the bottom, with a context menu to use a line's result, copy,
// select all, clear and save them. It is built the first time the tape is opened.
//
// What the user asks of it (its keys, its menu, a double-click) is not done at once but handed
// to `inOrder`, which runs it in its turn among the window's other keys and clicks.
class TapePanel final : public QWidget {
    Q_OBJECT
  public:
    // The tape's fixed width, by which the window widens when it is opened.
    static constexpr int kWidth = 300;

    // The file to save to, empty when the user chose none; by default a file dialog.
    using FileChooser = std::function<QString(QWidget* parent)>;
    // Reports a failed save; by default a message box.
    using ErrorReporter = std::function<void(QWidget* parent, const QString& text)>;
    using InOrder = std::function<void(std::function<void()>)>;

    TapePanel(TapeModel& model, InOrder inOrder, QWidget* parent);

    QListView& list() { return *list_; }
    QMenu& menu() { return *menu_; }
    // The selected lines in their order, or every line when none is selected.
    QStringList LinesToCopy() const;
    QStringList AllLines() const;

    void Copy();
    void SaveAs();
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    void SetErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }

    // Makes a change to the list's lines. A list scrolled to its end follows the new lines;
    // else the lines in view and the selected lines stay, though older lines above go.
    void KeepingView(const std::function<void()>& change);

    // The tape's own keys, seen before the calculator's: Esc, copy, select all and the
    // context-menu keys. True when the key was one of them.
    bool TakeKey(const QKeyEvent& key);

  signals:
    // Esc in the tape.
    void closeRequested();
    void clearRequested();
    // The result of the line in `row` is to go into the display.
    void useResultRequested(int row);
    // Sent before the panel reads its lines, so that the newest are in the list.
    void aboutToRead();

  private:
    void BuildMenu();
    void OpenMenu(const QPersistentModelIndex& line, const QPoint& at);
    void UseMenuLineResult();
    void UseResult(const QPersistentModelIndex& line);
    void SelectAll();

    TapeList* list_;
    QMenu* menu_;
    InOrder inOrder_;
    FileChooser chooseFile_;
    ErrorReporter reportError_;
    // The line the menu was opened on.
    QPersistentModelIndex menuLine_;
};

}  // namespace calc::app
