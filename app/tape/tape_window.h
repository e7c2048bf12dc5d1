#pragma once

#include <QListView>
#include <QStringList>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QMenu;

namespace calc::app {

class TapeModel;

// The object names by which tests and accessibility tools find the tape's parts.
namespace tape_name {
inline constexpr char kWindow[] = "TapeWindow";
inline constexpr char kList[] = "TapeList";
inline constexpr char kMenu[] = "TapeMenu";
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

// The tape's window: a read-only list of the lines, newest at the bottom, with a context menu to
// copy, select all, clear and save them. It is built the first time the tape is opened.
class TapeWindow final : public QWidget {
    Q_OBJECT
  public:
    // The file to save to, empty when the user chose none; by default a file dialog.
    using FileChooser = std::function<QString(QWidget* parent)>;
    // Reports a failed save; by default a message box.
    using ErrorReporter = std::function<void(QWidget* parent, const QString& text)>;

    TapeWindow(TapeModel& model, QWidget* parent);

    QListView& list() { return *list_; }
    QMenu& menu() { return *menu_; }
    // The selected lines in their order, or every line when none is selected.
    QStringList LinesToCopy() const;
    QStringList AllLines() const;

    void Copy();
    void SaveAs();
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    void SetErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }

    // The tape's own keys, seen before the calculator's: Esc, copy, select all and the
    // context-menu keys. True when the key was one of them.
    bool TakeKey(const QKeyEvent& key);

  signals:
    // The user closed the window: its close button, Esc.
    void closed();
    void clearRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenu();
    void OpenMenu(const QPoint& at);

    TapeList* list_;
    QMenu* menu_;
    FileChooser chooseFile_;
    ErrorReporter reportError_;
};

}  // namespace calc::app
