#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <string_view>

#include "clipboard_fetch.h"
#include "commands.h"
#include "display_area_table.h"
#include "engine_state.h"
#include "input_queue.h"
#include "keyboard_map.h"
#include "qt_clipboard.h"

class QAbstractButton;
class QLineEdit;
class QMenu;
class QPushButton;

namespace calc::app {

class DisplayField;
class StatusLine;
class TapeController;
class TrayIcon;

// The calculator window: the display area and the keypad, each control bound to one engine
// command. The window owns the engine state and only shows it.
class TForm1 final : public QWidget {
  public:
    // Reports the fault that stopped a command; by default the modal error box.
    using ErrorReporter = std::function<void(QWidget* parent, const QString& text)>;

    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    EngineState& Engine() { return engine_; }
    const EngineState& Engine() const { return engine_; }
    QLineEdit* statusField() const { return statusField_; }  // date and time
    QLineEdit* memoryMark() const { return memoryMark_; }
    QWidget* averageKey() const;
    // The notification-area icon; null until the window is first on the screen.
    TrayIcon* trayIcon() const { return trayIcon_; }
    // The tape of the session's calculations; its window is built when it is first opened.
    TapeController& tape() const { return *tape_; }

    // Runs one engine command at once and shows the engine state; a paste reads Qt's clipboard
    // (the window's own keys and clicks fetch its text first, see Perform). False when a fault
    // stopped the command; the fault has been reported.
    bool RunCommand(Command command);

    void SetErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The controls above the keypad, from their table (display_area_table.h).
    void BuildDisplayArea();
    QWidget* MakeControl(ControlKind kind, QWidget* parent);
    void WireControl(const ControlDefinition& definition, QWidget* control);
    void BuildDisplayMenu();
    void BuildKeypad();
    void OnKey(const input::KeyDecision& decision);
    // Runs a command of the window's input in its turn: after a paste that waits for the
    // clipboard, keys and clicks keep their order. A paste first fetches the clipboard's text.
    void Perform(Command command, AfterCommand after);
    // Runs the command, then moves the focus as `after` says unless a fault stopped it.
    void RunThenFocus(Command command, Clipboard& clipboard, AfterCommand after);
    void UseResult(const QString& result);
    bool RunCommand(Command command, Clipboard& clipboard);
    // The display's menu from the keyboard: below the display, its first item chosen.
    void OpenDisplayMenu();
    void PressTwin(Command command);
    void ReleaseTwin();
    // After a key of the calculator: the focus holder takes the focus, unless the tape has it.
    void FocusBack();
    void GiveFocusToHolder();
    void RefreshDisplay();

    EngineState engine_;
    input::QtClipboard clipboard_;
    ClipboardFetch fetch_{this};
    InputQueue input_;
    ErrorReporter reportError_;

    StatusLine* statusLine_ = nullptr;
    TrayIcon* trayIcon_ = nullptr;
    TapeController* tape_ = nullptr;
    DisplayField* display_ = nullptr;
    QLineEdit* statusField_ = nullptr;
    QLineEdit* memoryMark_ = nullptr;
    QPushButton* focusHolder_ = nullptr;
    QMenu* displayMenu_ = nullptr;
    std::map<std::string_view, QAbstractButton*> keys_;

    // A key typed on the keyboard shows its on-screen twin pressed for a moment.
    QTimer twinRelease_;
    QAbstractButton* pressedTwin_ = nullptr;

    // What the display shows, so that it is touched only when that changes.
    QString shownText_;
    DisplayColour shownColour_ = DisplayColour::Lime;
};

}  // namespace calc::app
