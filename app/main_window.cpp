#include "main_window.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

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
#include "tray_icon.h"
#include "window_placement.h"
#include "window_style.h"

namespace calc::app {
namespace {

constexpr int kClientWidth = 341;
constexpr int kClientHeight = 493;
constexpr int kTwinPressMs = 100;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of the key table in the user's language; `context` names its kind.
QString Translated(const char* context, std::string_view text) {
    return QCoreApplication::translate(context, std::string(text).c_str());
}

// The display's hint, two lines.
const char* const kDisplayHint = QT_TRANSLATE_NOOP("TForm1",
                                                   "Вставить - Ctrl-V, Shift-Ins\n"
                                                   "Копировать - Ctrl-C,Ctrl-Ins");

template <typename Widget>
Widget* Make(QWidget* parent, const char* name, QRect geometry) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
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

    new input::KeyPreview(
        this, [this](const input::KeyDecision& d) { OnKey(d); }, [this] { OpenDisplayMenu(); });
    // The error box and the display's menu are kept and shown again and again (see the guard).
    new FocusLinkGuard(this);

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
    auto* displayArea = Make<DisplayPanel>(this, object_name::kDisplayArea, {2, 0, 337, 97});
    displayArea->setFont(SansFont(13, true));
    SetTextColour(displayArea, kRed);
    connect(displayArea, &DisplayPanel::doubleClickedOutsideFields, this,
            [this] { Perform(Command::PasteKey, AfterCommand::FocusHolder); });

    display_ = Make<DisplayField>(displayArea, object_name::kDisplay, {8, 48, 321, 33});
    ApplyDisplayFont(*display_);
    SetFieldColours(display_, kLime, kBlack);
    display_->setToolTip(QCoreApplication::translate("TForm1", kDisplayHint));
    display_->setAccessibleName(QCoreApplication::translate("TForm1", "Display"));
    display_->setAccessibleDescription(
        QCoreApplication::translate("TForm1", "The number being entered or the result"));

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
    connect(display_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { displayMenu_->popup(display_->mapToGlobal(at)); });

    statusField_ = Make<SunkenField>(displayArea, object_name::kStatusField, {112, 16, 121, 24});
    statusField_->setReadOnly(true);
    statusField_->setFocusPolicy(Qt::ClickFocus);
    statusField_->setFont(SansFont(13, false));
    SetFieldColours(statusField_, kAqua, kBlack);
    statusField_->setAccessibleName(QCoreApplication::translate("TForm1", "Date and time"));

    auto* angleUnits = Make<QFrame>(displayArea, object_name::kAngleUnits, {24, 8, 65, 33});
    MakeRaisedPanel(angleUnits);
    const struct {
        const char* name;
        const char* caption;
        int top;
        Command command;
    } radios[] = {
        {object_name::kDegrees, QT_TRANSLATE_NOOP("TForm1", "Degree"), 0, Command::Degrees},
        {object_name::kRadians, QT_TRANSLATE_NOOP("TForm1", "Radian"), 16, Command::Radians}};
    for (const auto& r : radios) {
        auto* radio = Make<QRadioButton>(angleUnits, r.name, {0, r.top, 73, 17});
        radio->setText(QCoreApplication::translate("TForm1", r.caption));
        radio->setFont(SansFont(11, false));
        SetTextColour(radio, kTeal);
        radio->setChecked(r.command == Command::Degrees);
        connect(radio, &QRadioButton::toggled, this, [this, command = r.command](bool checked) {
            if (checked) Perform(command, AfterCommand::FocusHolder);
        });
    }

    // The focus holder: while it has the focus a key without a binding still reaches a push
    // button of ours. Edit3, created after it, covers it completely.
    focusHolder_ = Make<QPushButton>(displayArea, object_name::kFocusHolder, {280, 16, 9, 17});
    focusHolder_->setText(QStringLiteral("Button11"));
    focusHolder_->setFocusPolicy(Qt::ClickFocus);
    // Named by the shown number, none yet, which screen readers speak; described as the whole
    // calculator.
    SpeakAsName(*focusHolder_, QString());
    focusHolder_->setAccessibleDescription(QCoreApplication::translate("TForm1", "Calculator"));
    connect(focusHolder_, &QPushButton::clicked, this,
            [this] { Perform(Command::Equals, AfterCommand::FocusHolder); });

    memoryMark_ = Make<SunkenField>(displayArea, object_name::kMemoryMark, {280, 16, 17, 21});
    memoryMark_->setFocusPolicy(Qt::ClickFocus);
    memoryMark_->setFont(SansFont(11, true));
    SetFieldColours(memoryMark_, kRed, kBlack);
    memoryMark_->setAccessibleName(QCoreApplication::translate("TForm1", "Memory mark"));
    new FieldPaste(memoryMark_, input_, fetch_);
}

void TForm1::BuildKeypad() {
    auto* keypad = Make<QFrame>(this, object_name::kKeypad, {2, 104, 337, 385});
    MakeRaisedPanel(keypad);
    for (const KeyDefinition& definition : Keys()) {
        QAbstractButton* key = nullptr;
        if (definition.kind == KeyKind::Panel) {
            key = new PanelKey(keypad);
        } else {
            key = new QPushButton(keypad);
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
        connect(key, &QAbstractButton::clicked, this,
                [this, &definition] { Perform(definition.command, definition.after); });
        keys_.emplace(definition.name, key);
    }
}

bool TForm1::RunCommand(Command command) {
    return RunCommand(command, clipboard_);
}

bool TForm1::RunCommand(Command command, Clipboard& clipboard) {
    const CommandOutcome fault = calc::RunCommand(command, engine_, clipboard);
    // A command stopped by a fault keeps what it did before the fault, and that is shown too.
    RefreshDisplay();
    if (fault) reportError_(this, FaultText(*fault));
    return !fault;
}

void TForm1::Perform(Command command, AfterCommand after) {
    input_.Run([this, command, after] {
        if (command != Command::PasteKey && command != Command::PasteMenu) {
            RunThenFocus(command, clipboard_, after);
            return;
        }
        input_.Hold();
        fetch_.Fetch([this, command, after](std::string text) {
            MemoryClipboard fetched;
            fetched.SetText(text);
            RunThenFocus(command, fetched, after);
            input_.Release();
        });
    });
}

void TForm1::RunThenFocus(Command command, Clipboard& clipboard, AfterCommand after) {
    if (RunCommand(command, clipboard) && after == AfterCommand::FocusHolder) GiveFocusToHolder();
}

void TForm1::OnKey(const input::KeyDecision& decision) {
    if (decision.binding != nullptr) {
        PressTwin(decision.binding->command);
        Perform(decision.binding->command, decision.after);
    } else if (decision.after == AfterCommand::FocusHolder) {
        input_.Run([this] { GiveFocusToHolder(); });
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
    if (pressedTwin_ != nullptr && pressedTwin_ != key) pressedTwin_->setDown(false);
    pressedTwin_ = key;
    pressedTwin_->setDown(true);
    twinRelease_.start();
}

void TForm1::ReleaseTwin() {
    if (pressedTwin_ == nullptr) return;
    pressedTwin_->setDown(false);
    pressedTwin_ = nullptr;
}

void TForm1::GiveFocusToHolder() {
    focusHolder_->setFocus(Qt::OtherFocusReason);
}

void TForm1::RefreshDisplay() {
    const QString text = QString::fromUtf8(engine_.DisplayText.data(),
                                           static_cast<qsizetype>(engine_.DisplayText.size()));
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
    GiveFocusToHolder();
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) GiveFocusToHolder();
}

}  // namespace calc::app
