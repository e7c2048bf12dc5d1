/*
 * Builds the calculator's window from two tables, the display area's controls and the keypad's
 * keys, and carries user input to the engine. Clicks, typed keys and the menu's copy and paste go
 * to Perform, which puts them on the input queue; from there RunCommand has the tape run the
 * command on the engine, redraws the display and reports a fault. A paste first fetches the
 * clipboard's text while the queue is held. The constructor's order matters: the controls come
 * first, then the key preview, the tape and the status line that use them, and last the first
 * refresh.
 */
#include "main_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <optional>

#include "calc_project.h"
#include "display_field.h"
#include "display_font.h"
#include "display_panel.h"
#include "error_box.h"
#include "fault_text.h"
#include "field_paste.h"
#include "focus_link_guard.h"
#include "key_preview.h"
#include "key_table.h"
#include "object_names.h"
#include "panel_key.h"
#include "program_icon.h"
#include "screen_reader.h"
#include "status_line.h"
#include "tape_controller.h"
#include "tray_icon.h"
#include "window_placement.h"
#include "window_style.h"

namespace calc::app {
namespace {

constexpr int kTwinPressMs = 100;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the key table in the user's language; `context` names its kind.
QString Translated(const char* context, std::string_view text) {
    // translate() needs a terminated string, which a string_view does not promise, hence the copy.
    // Text without a translation comes back as it was, so captions like 1/X need no catalogue
    // entry.
    return QCoreApplication::translate(context, std::string(text).c_str());
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      reportError_(ShowErrorBox) {
    ShowPlainWindowsAsWindows();
    setObjectName(QLatin1String(object_name::kWindow));
    // The program's name and version, the same in every language.
    setWindowTitle(QStringLiteral(CALC_WINDOW_TITLE));
    setFixedSize(kClientWidth, kClientHeight);
    setFont(SansFont(kWindowFont));
    SetTextColour(this, kWindowFont.colour);

    BuildDisplayArea();
    BuildKeypad();
    ApplyClassicLook(this);

    twinRelease_.setSingleShot(true);
    twinRelease_.setInterval(kTwinPressMs);
    connect(&twinRelease_, &QTimer::timeout, this, &TForm1::ReleaseTwin);

    // The handlers read tape_ when they are called, so they can be made before tape_ is set; the
    // tape itself is given this object, which fixes the order.
    auto* keys = new input::KeyPreview(
        this, [this](const input::KeyDecision& d) { OnKey(d); }, [this] { OpenDisplayMenu(); },
        [this](input::WindowKey) { tape_->Toggle(); });
    tape_ = new TapeController(
        *this, *keys,
        {[this](InputQueue::Handler handler) { input_.Run(std::move(handler)); },
         [this](const QString& result) { UseResult(result); }, [this] { GiveFocusToHolder(); }});
    // The error box and the display's menu are kept and shown again and again (see the guard).
    new FocusLinkGuard(this);

    // Must exist before RefreshDisplay below, which calls it, and come after the fields and the
    // Avr key it is given.
    statusLine_ = new StatusLine({this, statusField_, memoryMark_, averageKey()}, engine_);
    // The icons are not part of the first frame: they come once the window is on the screen.
    QTimer::singleShot(0, this, [this] {
        setWindowIcon(ProgramIcon());
        trayIcon_ = new TrayIcon(*this);
    });

    CentreOnAvailableArea(*this);
    RefreshDisplay();
    GiveFocusToHolder();
}

TForm1::~TForm1() = default;

QWidget* TForm1::averageKey() const {
    return keys_.at("PanelAverage");
}

void TForm1::BuildDisplayArea() {
    // Each control is filed here under its name once made, and its children look it up as their
    // parent, so the table must list a parent before its children; otherwise at() throws. The
    // window itself is the first parent.
    std::map<std::string_view, QWidget*> built{{object_name::kWindow, this}};
    for (const ControlDefinition& definition : DisplayAreaControls()) {
        QWidget* control = MakeControl(definition.kind, built.at(definition.parent));
        control->setObjectName(FromUtf8(definition.name));
        control->setGeometry(ToRect(definition.box));
        if (definition.pixelSize != 0)
            control->setFont(SansFont(definition.pixelSize, definition.bold));
        // An entry with a background must have a text colour too, as that is dereferenced without
        // a test.
        if (definition.background) {
            SetFieldColours(control, *definition.textColour, *definition.background);
        } else if (definition.textColour) {
            SetTextColour(control, *definition.textColour);
        }
        // Only the button kinds may carry a text: the cast is unchecked.
        if (definition.text != nullptr)
            static_cast<QAbstractButton*>(control)->setText(Translated("TForm1", definition.text));
        if (definition.tooltip != nullptr)
            control->setToolTip(Translated("TForm1", definition.tooltip));
        if (definition.accessibleName != nullptr)
            control->setAccessibleName(Translated("TForm1", definition.accessibleName));
        if (definition.accessibleDescription != nullptr)
            control->setAccessibleDescription(
                Translated("TForm1", definition.accessibleDescription));
        WireControl(definition, control);
        built.emplace(definition.name, control);
    }
}

QWidget* TForm1::MakeControl(ControlKind kind, QWidget* parent) {
    switch (kind) {
        case ControlKind::DisplayArea:
            return new DisplayPanel(parent);
        case ControlKind::Display:
            return display_ = new DisplayField(parent);
        case ControlKind::Field:
            return new SunkenField(parent);
        case ControlKind::RaisedFrame:
            return new QFrame(parent);
        case ControlKind::AngleUnit:
            return new QRadioButton(parent);
        case ControlKind::FocusHolder:
            return focusHolder_ = new QPushButton(parent);
    }
    return nullptr;
}

// What each kind of control does beyond what the table gives it.
void TForm1::WireControl(const ControlDefinition& definition, QWidget* control) {
    // Copied so that the handlers below can capture it by value. Entries for the display area, the
    // angle units and the focus holder must have a command, since their handlers dereference it.
    const std::optional<Command> command = definition.command;
    switch (definition.kind) {
        case ControlKind::DisplayArea:
            connect(static_cast<DisplayPanel*>(control), &DisplayPanel::doubleClickedOutsideFields,
                    this, [this, command] { Perform(*command, AfterCommand::FocusHolder); });
            break;
        case ControlKind::Display:
            ApplyDisplayFont(*display_);
            BuildDisplayMenu();
            break;
        case ControlKind::Field:
            control->setFocusPolicy(Qt::ClickFocus);
            // The status field is told by its name; any other field is taken as the memory mark,
            // so a third one would replace memoryMark_.
            if (definition.name == object_name::kStatusField) {
                statusField_ = static_cast<QLineEdit*>(control);
                statusField_->setReadOnly(true);
            } else {
                memoryMark_ = static_cast<QLineEdit*>(control);
                new FieldPaste(memoryMark_, input_, fetch_);
            }
            break;
        case ControlKind::RaisedFrame:
            MakeRaisedPanel(static_cast<QFrame*>(control));
            break;
        case ControlKind::AngleUnit: {
            auto* radio = static_cast<QRadioButton*>(control);
            // The initial check is made before connecting, so it runs no command: tape_ is not set
            // yet at this point.
            radio->setChecked(command == Command::Degrees);
            connect(radio, &QRadioButton::toggled, this, [this, command](bool checked) {
                // A change of unit toggles two buttons, the old one off and the new one on; only
                // the latter runs a command.
                if (checked) Perform(*command, AfterCommand::FocusHolder);
            });
            break;
        }
        case ControlKind::FocusHolder:
            // While it has the focus a key without a binding still reaches a push button of ours.
            // Named by the shown number, none yet, which screen readers speak.
            focusHolder_->setFocusPolicy(Qt::ClickFocus);
            SpeakAsName(*focusHolder_, QString());
            connect(focusHolder_, &QPushButton::clicked, this,
                    [this, command] { Perform(*command, AfterCommand::FocusHolder); });
            break;
    }
}

void TForm1::BuildDisplayMenu() {
    displayMenu_ = new QMenu(this);
    displayMenu_->setObjectName(QLatin1String(object_name::kDisplayMenu));
    QAction* copyItem = displayMenu_->addAction(QCoreApplication::translate("TForm1", "Copy "));
    copyItem->setObjectName(QLatin1String(object_name::kCopyItem));
    connect(copyItem, &QAction::triggered, this,
            [this] { Perform(Command::Copy, AfterCommand::Stay); });
    QAction* pasteItem =
        displayMenu_->addAction(QCoreApplication::translate("TForm1", "Paste    "));
    pasteItem->setObjectName(QLatin1String(object_name::kPasteItem));
    connect(pasteItem, &QAction::triggered, this,
            [this] { Perform(Command::PasteMenu, AfterCommand::Stay); });
    displayMenu_->addSeparator();
    QAction* tapeItem = displayMenu_->addAction(QCoreApplication::translate("TForm1", "Tape"));
    tapeItem->setObjectName(QLatin1String(object_name::kTapeItem));
    tapeItem->setCheckable(true);
    connect(tapeItem, &QAction::triggered, this, [this] { tape_->Toggle(); });
    // The tape can be toggled without this menu, by a key for one, so the tick is set afresh at
    // each opening. setChecked does not emit triggered and so does not toggle the tape.
    connect(displayMenu_, &QMenu::aboutToShow, this,
            [this, tapeItem] { tapeItem->setChecked(tape_->IsOpen()); });
    connect(display_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { displayMenu_->popup(display_->mapToGlobal(at)); });
}

void TForm1::BuildKeypad() {
    auto* keypad = new QFrame(this);
    keypad->setObjectName(QLatin1String(object_name::kKeypad));
    keypad->setGeometry(ToRect(kKeypadBox));
    MakeRaisedPanel(keypad);
    for (const KeyDefinition& definition : Keys()) {
        QAbstractButton* key = nullptr;
        if (definition.kind == KeyKind::Panel) {
            key = new PanelKey(keypad);
        } else {
            key = new QPushButton(keypad);
            // StrongFocus adds Tab to the click, so Tab reaches the equals key but not the
            // keypad's other push buttons.
            key->setFocusPolicy(definition.name == "ButtonOk" ? Qt::StrongFocus : Qt::ClickFocus);
        }
        key->setObjectName(FromUtf8(definition.name));
        key->setGeometry(definition.left, definition.top, definition.width, definition.height);
        key->setText(Translated("KeyCaption", definition.caption));
        key->setFont(SansFont(definition.font));
        SetTextColour(key, definition.font.colour);
        key->setToolTip(Translated("KeyTooltip", definition.tooltip));
        key->setAccessibleName(Translated("KeyName", definition.accessibleName));
        key->setAccessibleDescription(
            Translated("KeyDescription", definition.accessibleDescription));
        // The captured reference points at the table entry itself, not at a copy local to the
        // loop, and the table outlives the window.
        connect(key, &QAbstractButton::clicked, this,
                [this, &definition] { Perform(definition.command, definition.after); });
        keys_.emplace(definition.name, key);
    }
}

bool TForm1::RunCommand(Command command) {
    return RunCommand(command, clipboard_);
}

bool TForm1::RunCommand(Command command, Clipboard& clipboard) {
    const CommandOutcome fault = tape_->Run(command, engine_, clipboard);
    // A command stopped by a fault keeps what it did before the fault, and that is shown too.
    RefreshDisplay();
    if (fault) reportError_(this, FaultText(*fault));
    return !fault;
}

void TForm1::Perform(Command command, AfterCommand after) {
    // The input time is taken now, when the user acted, and not when the queue gets round to the
    // handler.
    input_.Run([this, command, after, asked = fetch_.InputTime()] {
        if (command != Command::PasteKey && command != Command::PasteMenu) {
            RunThenFocus(command, clipboard_, after);
            return;
        }
        // This Hold needs its Release: the callback gives it last, after the paste has run, so a
        // way out of the callback that skipped it would leave the queue held.
        input_.Hold();
        fetch_.Fetch(QClipboard::Clipboard, asked, [this, command, after](std::string text) {
            MemoryClipboard fetched;
            fetched.SetText(text);
            RunThenFocus(command, fetched, after);
            input_.Release();
        });
    });
}

// A result taken from the tape goes into the display as a paste of it would.
void TForm1::UseResult(const QString& result) {
    // The text travels in a clipboard object of its own, which leaves clipboard_ alone. Unlike
    // Perform, this neither queues the command nor moves the focus.
    MemoryClipboard pasted;
    pasted.SetText(result.toStdString());
    RunCommand(Command::PasteKey, pasted);
}

void TForm1::RunThenFocus(Command command, Clipboard& clipboard, AfterCommand after) {
    // The command must stand first: with the test of `after` in front, a key marked Stay would not
    // run at all. After a fault the focus is not moved.
    if (RunCommand(command, clipboard) && after == AfterCommand::FocusHolder) FocusBack();
}

void TForm1::OnKey(const input::KeyDecision& decision) {
    if (decision.binding != nullptr) {
        // The key is shown pressed at once, even when the command itself has to wait in the queue.
        PressTwin(decision.binding->command);
        Perform(decision.binding->command, decision.after);
    } else if (decision.after == AfterCommand::FocusHolder) {
        // Queued as well, so that the focus moves in turn with the commands typed before it.
        input_.Run([this] { FocusBack(); });
    }
}

void TForm1::OpenDisplayMenu() {
    displayMenu_->popup(display_->mapToGlobal(QPoint(0, display_->height())));
    displayMenu_->setActiveAction(displayMenu_->actions().constFirst());
}

void TForm1::PressTwin(Command command) {
    const KeyDefinition* twin = TwinKey(command);
    if (twin == nullptr) return;
    QAbstractButton* key = keys_.at(twin->name);
    // At most one key is shown pressed: another one still down is released first, while the same
    // key typed again stays down.
    if (pressedTwin_ != nullptr && pressedTwin_ != key) pressedTwin_->setDown(false);
    pressedTwin_ = key;
    pressedTwin_->setDown(true);
    // start() restarts a running timer: a key typed at 0 ms and again at 60 ms comes up at 160 ms.
    twinRelease_.start();
}

void TForm1::ReleaseTwin() {
    if (pressedTwin_ == nullptr) return;
    pressedTwin_->setDown(false);
    pressedTwin_ = nullptr;
}

// Keys typed in the tape leave the focus there.
void TForm1::FocusBack() {
    if (!tape_->HasFocus()) GiveFocusToHolder();
}

void TForm1::GiveFocusToHolder() {
    focusHolder_->setFocus(Qt::OtherFocusReason);
}

void TForm1::RefreshDisplay() {
    const QString text = QString::fromUtf8(engine_.DisplayText.data(),
                                           static_cast<qsizetype>(engine_.DisplayText.size()));
    // Unchanged text is left alone, which spares the display an update and the focus holder a new
    // spoken name. Only that name is trimmed; the display keeps any outer spaces.
    if (text != shownText_) {
        shownText_ = text;
        display_->setText(text);
        SpeakAsName(*focusHolder_, text.trimmed());
    }
    if (engine_.Colour != shownColour_) {
        shownColour_ = engine_.Colour;
        SetTextColour(display_, shownColour_ == DisplayColour::Lime ? kLime : kGreen);
    }
    // Ending average mode gives the Avr key its face back at once, not at the next tick.
    statusLine_->SyncAverageKey();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Unlike FocusBack, this does not ask whether the tape has the focus.
    GiveFocusToHolder();
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes on losing activation too; isActiveWindow() keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FocusBack();
}

}  // namespace calc::app
