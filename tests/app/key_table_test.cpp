#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "commands.h"
#include "key_table.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

enum Kind { P, B };  // panel used as a key, push button
enum Focus { Back, Stay };

struct ExpectedKey {
    const char* name;
    Kind kind;
    int left, top, width, height;
    const char* caption;
    int pixelSize;
    bool bold;
    QRgb colour;
    const char* tooltip;
    Focus focus;
    const char* command;  // the engine command a click runs
};

constexpr QRgb kMaroon = qRgb(128, 0, 0);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kTeal = qRgb(0, 128, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);

// The keypad as the calculator's users know it.
const ExpectedKey kExpectedKeys[] = {
    {"PanelSqX", P, 8, 8, 57, 25, "√X", 13, true, kNavy, "Alt-2", Stay, "Sqrt"},
    {"PanelX2", P, 80, 8, 57, 25, "X^2", 13, true, kNavy, "Shift-2", Stay, "X^2"},
    {"PanelXY", P, 144, 8, 57, 25, "X^Y", 13, true, kNavy, "Shift-^", Back, "X^Y"},
    {"PanelInvX", P, 208, 8, 57, 25, "1/X", 13, true, kNavy, "Alt-/", Back, "1/X"},
    {"PanelHex", P, 280, 8, 49, 25, "Hex", 13, true, kTeal, "Ctrl-H", Back, "Hex"},
    {"PanelLn", P, 8, 40, 57, 25, "Ln", 13, true, kNavy, "Alt-L", Back, "Ln"},
    {"PanelLg", P, 80, 40, 57, 25, "Lg", 13, true, kNavy, "L", Back, "Lg"},
    {"PanelLog", P, 144, 40, 57, 25, "Log", 13, true, kNavy, "Ctrl-L", Stay, "Log"},
    {"PanelLogN", P, 208, 40, 57, 25, "LogN", 13, true, kNavy, "Ctrl-N", Stay, "LogN"},
    {"PanelPi", P, 280, 40, 49, 25, "π", 21, true, kTeal, "Alt-P", Back, "pi"},
    {"PanelSin", P, 8, 72, 57, 25, "Sin", 13, true, kNavy, "S", Back, "Sin"},
    {"PanelCos", P, 80, 72, 57, 25, "Cos", 13, true, kNavy, "O(буква)", Back, "Cos"},
    {"PanelTg", P, 144, 72, 57, 25, "Tan", 13, true, kNavy, "T", Back, "Tan"},
    {"PanelCtg", P, 208, 72, 57, 25, "Ctg", 13, true, kNavy, "N", Back, "Ctg"},
    {"PanelE", P, 280, 72, 49, 25, "e", 16, true, kTeal, "Alt-E", Back, "Euler"},
    {"PanelArcSin", P, 8, 104, 57, 25, "ArcSin", 13, true, kNavy, "Alt-S", Back, "ArcSin"},
    {"PanelArcCos", P, 80, 104, 57, 25, "ArcCos", 13, true, kNavy, "Alt-O(буква)", Back, "ArcCos"},
    {"PanelArcTan", P, 144, 104, 57, 25, "ArcTan", 13, true, kNavy, "Alt-T", Back, "ArcTan"},
    {"Panel4", P, 208, 104, 57, 25, "ArcCtg", 13, true, kNavy, "Alt-N", Back, "ArcCtg"},
    {"PanelAverage", P, 280, 104, 49, 25, "Avr", 16, true, kBlack, "Ctrl-A", Stay, "Avr"},
    {"PanelClear", P, 8, 144, 57, 25, "C", 16, true, kMaroon, "Esc, Del, C", Back, "Clear"},
    {"Button1", B, 80, 144, 59, 25, "1", 16, true, kMaroon, "1", Back, "1"},
    {"Button2", B, 144, 144, 57, 25, "2", 16, true, kMaroon, "2", Back, "2"},
    {"Button3", B, 208, 144, 57, 25, "3", 16, true, kMaroon, "3", Back, "3"},
    {"ButtonPlus", B, 280, 144, 49, 25, "+", 19, false, kBlack, "Shift+", Back, "+"},
    {"PanelBack", P, 8, 176, 57, 25, "Back", 16, true, kMaroon, "BackSp", Back, "Back"},
    {"Button4", B, 80, 176, 59, 25, "4", 16, true, kMaroon, "4", Back, "4"},
    {"Button5", B, 144, 176, 57, 25, "5", 16, true, kMaroon, "5", Back, "5"},
    {"Button6", B, 208, 176, 57, 25, "6", 16, true, kMaroon, "6", Back, "6"},
    {"ButtonMinus", B, 280, 176, 49, 25, "-", 19, true, kBlack, "-", Back, "-"},
    {"PanelClearMem", P, 8, 208, 57, 25, "CM", 16, true, kMaroon, "Alt-c, Del", Back, "CM"},
    {"Button7", B, 80, 208, 57, 25, "7", 16, true, kMaroon, "7", Back, "7"},
    {"Button8", B, 144, 208, 57, 25, "8", 16, true, kMaroon, "8", Back, "8"},
    {"Button9", B, 208, 208, 57, 25, "9", 16, true, kMaroon, "9", Back, "9"},
    {"ButtonMul", B, 280, 208, 49, 25, "x", 19, false, kBlack, "Shift *", Back, "x"},
    {"PanelCopy", P, 8, 240, 57, 25, "Copy", 16, true, kMaroon, "Ctrl - Ins, Shift - Del", Back,
     "Copy"},
    {"ButtonEd", B, 80, 240, 57, 25, "e", 16, true, kMaroon, "Shift-E", Back, "e"},
    {"Button10", B, 144, 240, 57, 25, "0", 16, true, kMaroon, "0(цифра)", Back, "0"},
    {"ButtonPoint", B, 208, 240, 57, 25, ".", 19, true, kBlack, ". или ,", Back, ","},
    {"ButtonDiv", B, 280, 240, 49, 25, "/", 16, true, kBlack, "/", Back, "/"},
    {"PanelIns", P, 8, 272, 57, 25, "Ins", 16, true, kMaroon, "Shift-Ins", Stay, "Ins"},
    {"ButtonA", B, 80, 272, 57, 25, "A", 16, true, kBlack, "A", Stay, "A"},
    {"ButtonB", B, 144, 272, 57, 25, "B", 16, true, kBlack, "B", Stay, "B"},
    {"ButtonC", B, 208, 272, 57, 25, "C", 16, true, kBlack, "C", Stay, "C"},
    {"ButtonDivD", B, 280, 272, 49, 25, "Div", 16, true, kBlack, "Alt-D", Stay, "Div"},
    {"ButtonSS", B, 8, 304, 57, 25, "$", 16, true, kBlack, "$", Stay, "$"},
    {"ButtonD", B, 80, 304, 57, 25, "D", 16, true, kBlack, "D", Stay, "D"},
    {"ButtonE", B, 144, 304, 57, 25, "E", 16, true, kBlack, "Shift-E", Stay, "E"},
    {"ButtonF", B, 208, 304, 57, 25, "F", 16, true, kBlack, "F", Stay, "F"},
    {"ButtonDivM", B, 280, 304, 49, 25, "Mod", 16, true, kBlack, "Alt-M", Stay, "Mod"},
    {"PanelPercent", P, 8, 348, 57, 25, "%", 16, true, kBlack, "Shift-%", Back, "%"},
    {"PanelMem", P, 80, 348, 57, 25, "M", 16, true, kBlue, "M", Back, "M"},
    {"PanelMemPlus", P, 144, 348, 57, 25, "M+", 16, true, kBlue, "Alt+", Back, "M+"},
    {"PanelMemMinus", P, 208, 348, 57, 25, "M-", 16, true, kBlue, "Alt-", Back, "M-"},
    {"ButtonOk", B, 280, 348, 49, 25, "=", 19, false, kBlack, "Enter, =", Back, "="},
};

class KeypadTest : public WindowTest {};

TEST_F(KeypadTest, EveryKeySitsWhereItBelongsWithItsCaptionFontColourAndTooltip) {
    QWidget* keypad = Find("Panel2");
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->geometry(), QRect(2, 104, 337, 385));
    EXPECT_EQ(keypad->findChildren<QAbstractButton*>().size(), std::size(kExpectedKeys));
    for (const ExpectedKey& e : kExpectedKeys) {
        SCOPED_TRACE(e.name);
        auto* key = Find<QAbstractButton>(e.name);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->parentWidget(), keypad);
        EXPECT_EQ(key->geometry(), QRect(e.left, e.top, e.width, e.height));
        EXPECT_EQ(key->text(), QString::fromUtf8(e.caption));
        EXPECT_EQ(key->font().pixelSize(), e.pixelSize);
        EXPECT_EQ(key->font().bold(), e.bold);
        EXPECT_EQ(key->palette().color(QPalette::ButtonText).rgb(), e.colour);
        EXPECT_EQ(key->toolTip(), QString::fromUtf8(e.tooltip));
        EXPECT_EQ(qobject_cast<QPushButton*>(key) != nullptr, e.kind == B);
        const Qt::FocusPolicy focus = e.kind == P                              ? Qt::NoFocus
                                      : std::string_view(e.name) == "ButtonOk" ? Qt::StrongFocus
                                                                               : Qt::ClickFocus;
        EXPECT_EQ(key->focusPolicy(), focus);
        EXPECT_TRUE(key->isVisible());
    }
}

TEST_F(KeypadTest, CaptionsUseTheFreeSansSerifFace) {
    for (const ExpectedKey& e : kExpectedKeys) {
        SCOPED_TRACE(e.name);
        const QFontInfo used(Find(e.name)->font());
        EXPECT_EQ(used.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(used.pixelSize(), e.pixelSize);
    }
}

// A click runs the key's command, and the focus ends where the key says.
TEST_F(KeypadTest, ClickRunsTheKeysCommandAndHandlesTheFocus) {
    // A number every function can take, so that no key stops at a fault; a memory and a
    // clipboard text, so that the memory and clipboard keys change something.
    const std::vector<std::string_view> entry{"0", ",", "5"};
    constexpr Extended kMemory = 3;
    const QString kOffered = QStringLiteral("7.25");
    for (const ExpectedKey& e : kExpectedKeys) {
        SCOPED_TRACE(e.name);
        form = std::make_unique<TForm1>();
        form->SetErrorReporter([this](QWidget*, const QString& text) { errors << text; });
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QGuiApplication::clipboard()->setText(kOffered);
        form->Engine().MemoryValue = kMemory;
        for (const std::string_view token : entry)
            form->RunCommand(CommandOf(token));
        // The focus starts away from the holder, on the radio button of the angle unit.
        QWidget* before = Find("RadioButtonDegr");
        before->setFocus(Qt::TabFocusReason);

        Click(e.name);

        EngineState expected;
        expected.MemoryValue = kMemory;
        MemoryClipboard clipboard;
        clipboard.SetText(kOffered.toStdString());
        for (const std::string_view token : entry)
            RunCommand(CommandOf(token), expected, clipboard);
        RunCommand(CommandOf(e.command), expected, clipboard);
        EXPECT_TRUE(SameState(form->Engine(), expected));
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), clipboard.Text());

        QWidget* focus = e.focus == Back ? FocusHolder() : e.kind == B ? Find(e.name) : before;
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(KeypadTest, EveryKeyRunsAnEngineCommandAndDescribesItself) {
    QSet<QString> names;
    for (const KeyDefinition& definition : Keys()) {
        SCOPED_TRACE(std::string(definition.name));
        auto* key = Find(std::string(definition.name).c_str());
        ASSERT_NE(key, nullptr);
        EXPECT_FALSE(key->accessibleName().isEmpty());
        EXPECT_FALSE(key->accessibleDescription().isEmpty());
        names.insert(key->accessibleName());
    }
    EXPECT_EQ(names.size(), static_cast<qsizetype>(Keys().size())) << "two keys share a name";
}

// A click on a key runs its command: the digits and the operator give a sum.
TEST_F(KeypadTest, ClickedKeysCalculate) {
    for (const char* key :
         {"Button1", "Button2", "ButtonPlus", "Button3", "Button10", "ButtonOk"}) {
        Click(key);
    }
    EXPECT_EQ(Shown(), QStringLiteral("42"));
    Click("PanelX2");
    EXPECT_EQ(Shown(), QStringLiteral("1764"));
}

}  // namespace
}  // namespace calc::app::testing
