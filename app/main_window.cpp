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
    setObjectName(QStringLiteral("Form1"));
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
    // The error box and the display's menu are kept and shown again and again.
    new FocusLinkGuard(this);

    statusLine_ = new StatusLine({this, edit2_, edit3_, averageKey()}, engine_);
    // The icons are not part of the first frame: they come once the window is on the screen.
    QTimer::singleShot(0, this, [this] {
        setWindowIcon(ProgramIcon());
        trayIcon_ = new TrayIcon(*this);
    });

    CentreOnAvailableArea(*this);
    RefreshDisplay();
    FocusSink();
}

TForm1::~TForm1() = default;

QWidget* TForm1::averageKey() const {
    return keys_.at("PanelAverage");
}

void TForm1::BuildDisplayArea() {
    auto* panel1 = Make<DisplayPanel>(this, "Panel1", {2, 0, 337, 97});
    panel1->setFont(SansFont(13, true));
    SetTextColour(panel1, kRed);
    connect(panel1, &DisplayPanel::doubleClickedOutsideFields, this,
            [this] { Perform(Command::PasteKey, true); });

    edit1_ = Make<DisplayField>(panel1, "Edit1", {8, 48, 321, 33});
    ApplyDisplayFont(*edit1_);
    SetFieldColours(edit1_, kLime, kBlack);
    edit1_->setToolTip(QCoreApplication::translate("TForm1", kDisplayHint));
    edit1_->setAccessibleName(QCoreApplication::translate("TForm1", "Display"));
    edit1_->setAccessibleDescription(
        QCoreApplication::translate("TForm1", "The number being entered or the result"));

    popupMenu2_ = new QMenu(this);
    popupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
    QAction* copy1 = popupMenu2_->addAction(QCoreApplication::translate("TForm1", "Copy "));
    copy1->setObjectName(QStringLiteral("Copy1"));
    connect(copy1, &QAction::triggered, this, [this] { Perform(Command::Copy, false); });
    QAction* paste1 = popupMenu2_->addAction(QCoreApplication::translate("TForm1", "Paste    "));
    paste1->setObjectName(QStringLiteral("Paste1"));
    connect(paste1, &QAction::triggered, this, [this] { Perform(Command::PasteMenu, false); });
    connect(edit1_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu2_->popup(edit1_->mapToGlobal(at)); });

    edit2_ = Make<SunkenField>(panel1, "Edit2", {112, 16, 121, 24});
    edit2_->setReadOnly(true);
    edit2_->setFocusPolicy(Qt::ClickFocus);
    edit2_->setFont(SansFont(13, false));
    SetFieldColours(edit2_, kAqua, kBlack);
    edit2_->setAccessibleName(QCoreApplication::translate("TForm1", "Date and time"));

    auto* panel3 = Make<QFrame>(panel1, "Panel3", {24, 8, 65, 33});
    MakeRaisedPanel(panel3);
    const struct {
        const char* name;
        const char* caption;
        int top;
        Command command;
    } radios[] = {{"RadioButtonDegr", QT_TRANSLATE_NOOP("TForm1", "Degree"), 0, Command::Degrees},
                  {"RadioButtonRad", QT_TRANSLATE_NOOP("TForm1", "Radian"), 16, Command::Radians}};
    for (const auto& r : radios) {
        auto* radio = Make<QRadioButton>(panel3, r.name, {0, r.top, 73, 17});
        radio->setText(QCoreApplication::translate("TForm1", r.caption));
        radio->setFont(SansFont(11, false));
        SetTextColour(radio, kTeal);
        radio->setChecked(r.command == Command::Degrees);
        connect(radio, &QRadioButton::toggled, this, [this, command = r.command](bool checked) {
            if (checked) Perform(command, true);
        });
    }

    // The focus holder: while it has the focus a key without a binding still reaches a push
    // button of ours. Edit3, created after it, covers it completely.
    button11_ = Make<QPushButton>(panel1, "Button11", {280, 16, 9, 17});
    button11_->setText(QStringLiteral("Button11"));
    button11_->setFocusPolicy(Qt::ClickFocus);
    // Named by the shown number, none yet, which screen readers speak; described as the whole
    // calculator.
    SpeakAsName(*button11_, QString());
    button11_->setAccessibleDescription(QCoreApplication::translate("TForm1", "Calculator"));
    connect(button11_, &QPushButton::clicked, this, [this] { Perform(Command::Equals, true); });

    edit3_ = Make<SunkenField>(panel1, "Edit3", {280, 16, 17, 21});
    edit3_->setFocusPolicy(Qt::ClickFocus);
    edit3_->setFont(SansFont(11, true));
    SetFieldColours(edit3_, kRed, kBlack);
    edit3_->setAccessibleName(QCoreApplication::translate("TForm1", "Memory mark"));
    new FieldPaste(edit3_, input_, fetch_);
}

void TForm1::BuildKeypad() {
    auto* panel2 = Make<QFrame>(this, "Panel2", {2, 104, 337, 385});
    MakeRaisedPanel(panel2);
    for (const KeyDefinition& definition : Keys()) {
        QAbstractButton* key = nullptr;
        if (definition.kind == KeyKind::Panel) {
            key = new PanelKey(panel2);
        } else {
            key = new QPushButton(panel2);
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
                [this, &definition] { Perform(definition.command, definition.focusBack); });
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

void TForm1::Perform(Command command, bool focusBack) {
    input_.Run([this, command, focusBack] {
        const auto finish = [this, focusBack](bool completed) {
            if (completed && focusBack) FocusSink();
        };
        if (command != Command::PasteKey && command != Command::PasteMenu) {
            finish(RunCommand(command));
            return;
        }
        input_.Hold();
        fetch_.Fetch([this, command, finish](std::string text) {
            MemoryClipboard fetched;
            fetched.SetText(text);
            finish(RunCommand(command, fetched));
            input_.Release();
        });
    });
}

void TForm1::OnKey(const input::KeyDecision& decision) {
    if (decision.binding != nullptr) {
        PressTwin(decision.binding->command);
        Perform(decision.binding->command, decision.focusToSink);
    } else if (decision.focusToSink) {
        input_.Run([this] { FocusSink(); });
    }
}

void TForm1::OpenDisplayMenu() {
    popupMenu2_->popup(edit1_->mapToGlobal(QPoint(0, edit1_->height())));
    popupMenu2_->setActiveAction(popupMenu2_->actions().constFirst());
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

void TForm1::FocusSink() {
    button11_->setFocus(Qt::OtherFocusReason);
}

void TForm1::RefreshDisplay() {
    const QString text = QString::fromUtf8(engine_.DisplayText.data(),
                                           static_cast<qsizetype>(engine_.DisplayText.size()));
    if (text != shownText_) {
        shownText_ = text;
        edit1_->setText(text);
        SpeakAsName(*button11_, text.trimmed());
    }
    if (engine_.Colour != shownColour_) {
        shownColour_ = engine_.Colour;
        SetTextColour(edit1_, shownColour_ == DisplayColour::Lime ? kLime : kGreen);
    }
    // Ending average mode gives the Avr key its face back at once, not at the next tick.
    statusLine_->SyncAverageKey();
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FocusSink();
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FocusSink();
}

}  // namespace calc::app
