/*
 * Sends key events to the real window and checks the engine, the clipboard, the display and the
 * focus afterwards. For each row of the key table, the same starting state is built twice, once in
 * the window and once in a bare engine; the key goes to the first, its command straight to the
 * second, and the two must end alike. The remaining tests cover what the table cannot show: keys
 * without a command, auto-repeat, and the on-screen button that goes down with a typed key.
 */
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

constexpr auto kNone = Qt::NoModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kAlt = Qt::AltModifier;
constexpr auto kShift = Qt::ShiftModifier;
// Qt sets this flag on number pad keys. It travels with the modifiers but is not one that picks a
// table.
constexpr auto kPad = Qt::KeypadModifier;

// What the calculator holds before each key: an entry of 0,5, a memory of 3, and "7.25" on the
// clipboard. Every command changes something of it, and no two change it alike.
const std::vector<std::string> kEntry{"0", ",", "5"};
constexpr Extended kMemory = 3;
const QString kClipboardText = QStringLiteral("7.25");

struct KeyCase {
    const char* label;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* command;  // what the key does, as its window key would
    // A row that stops after the command gets 0,5 from this default. An explicit {} is not the
    // default but an empty list, so Shift4 starts with nothing entered, and Shift5 brings its own
    // 200+5 for the percent to work on.
    std::vector<std::string> entry = kEntry;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. A failing row is then reported by its label instead of a dump of its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.label;
}

// Each label becomes part of a test name, so it must be unique and hold nothing but letters,
// digits and underscores. The key is the one Qt reports, which Shift can change: Alt2 sends Key_2
// and AltShift2 sends Key_At, and both must run Sqrt, while Key_At with Shift alone runs X^2.
const KeyCase kKeyCases[] = {
    // Ctrl table.
    {"CtrlIns", Qt::Key_Insert, kCtrl, "Copy"},
    {"CtrlA", Qt::Key_A, kCtrl, "Avr"},
    {"CtrlC", Qt::Key_C, kCtrl, "Copy"},
    {"CtrlH", Qt::Key_H, kCtrl, "Hex", {"1", "6"}},
    {"CtrlL", Qt::Key_L, kCtrl, "Log"},
    {"CtrlN", Qt::Key_N, kCtrl, "LogN"},
    {"CtrlV", Qt::Key_V, kCtrl, "Ins"},
    // Alt table.
    {"Alt2", Qt::Key_2, kAlt, "Sqrt"},
    {"AltC", Qt::Key_C, kAlt, "CM"},
    {"AltD", Qt::Key_D, kAlt, "Div"},
    {"AltE", Qt::Key_E, kAlt, "Euler"},
    {"AltL", Qt::Key_L, kAlt, "Ln"},
    {"AltM", Qt::Key_M, kAlt, "Mod"},
    {"AltN", Qt::Key_N, kAlt, "ArcCtg"},
    {"AltO", Qt::Key_O, kAlt, "ArcCos"},
    {"AltP", Qt::Key_P, kAlt, "pi"},
    {"AltS", Qt::Key_S, kAlt, "ArcSin"},
    {"AltT", Qt::Key_T, kAlt, "ArcTan"},
    {"AltEquals", Qt::Key_Equal, kAlt, "M+"},
    {"AltMinus", Qt::Key_Minus, kAlt, "M-"},
    {"AltSlash", Qt::Key_Slash, kAlt, "1/X"},
    // Shift table: Qt reports the shifted character of the US layout.
    {"ShiftIns", Qt::Key_Insert, kShift, "Ins"},
    {"ShiftDel", Qt::Key_Delete, kShift, "Copy"},
    {"Shift2", Qt::Key_At, kShift, "X^2"},
    {"Shift4", Qt::Key_Dollar, kShift, "$", {}},
    {"Shift5", Qt::Key_Percent, kShift, "%", {"2", "0", "0", "+", "5"}},
    {"Shift6", Qt::Key_AsciiCircum, kShift, "X^Y"},
    {"Shift8", Qt::Key_Asterisk, kShift, "x"},
    {"ShiftA", Qt::Key_A, kShift, "A"},
    {"ShiftB", Qt::Key_B, kShift, "B"},
    {"ShiftC", Qt::Key_C, kShift, "C"},
    {"ShiftD", Qt::Key_D, kShift, "D"},
    {"ShiftE", Qt::Key_E, kShift, "E"},
    {"ShiftF", Qt::Key_F, kShift, "F"},
    {"ShiftEquals", Qt::Key_Plus, kShift, "+"},
    {"ShiftSlash", Qt::Key_Question, kShift, ","},
    // Without modifiers.
    {"Backspace", Qt::Key_Backspace, kNone, "Back"},
    {"Esc", Qt::Key_Escape, kNone, "Clear"},
    {"Del", Qt::Key_Delete, kNone, "Del"},
    {"Digit0", Qt::Key_0, kNone, "0"},
    {"Digit1", Qt::Key_1, kNone, "1"},
    {"Digit2", Qt::Key_2, kNone, "2"},
    {"Digit3", Qt::Key_3, kNone, "3"},
    {"Digit4", Qt::Key_4, kNone, "4"},
    {"Digit5", Qt::Key_5, kNone, "5"},
    {"Digit6", Qt::Key_6, kNone, "6"},
    {"Digit7", Qt::Key_7, kNone, "7"},
    {"Digit8", Qt::Key_8, kNone, "8"},
    {"Digit9", Qt::Key_9, kNone, "9"},
    {"A", Qt::Key_A, kNone, "A"},
    {"B", Qt::Key_B, kNone, "B"},
    {"C", Qt::Key_C, kNone, "C"},
    {"D", Qt::Key_D, kNone, "D"},
    {"E", Qt::Key_E, kNone, "e"},
    {"F", Qt::Key_F, kNone, "F"},
    {"H", Qt::Key_H, kNone, "h"},
    {"L", Qt::Key_L, kNone, "Lg"},
    {"M", Qt::Key_M, kNone, "M"},
    {"N", Qt::Key_N, kNone, "Ctg"},
    {"O", Qt::Key_O, kNone, "Cos"},
    {"S", Qt::Key_S, kNone, "Sin"},
    {"T", Qt::Key_T, kNone, "Tan"},
    {"Equals", Qt::Key_Equal, kNone, "="},
    {"Comma", Qt::Key_Comma, kNone, ","},
    {"Minus", Qt::Key_Minus, kNone, "-"},
    {"Period", Qt::Key_Period, kNone, ","},
    {"Slash", Qt::Key_Slash, kNone, "/"},
    {"Enter", Qt::Key_Return, kNone, "="},
    // The number pad types what its keys show.
    {"Pad0", Qt::Key_0, kPad, "0"},
    {"Pad1", Qt::Key_1, kPad, "1"},
    {"Pad2", Qt::Key_2, kPad, "2"},
    {"Pad3", Qt::Key_3, kPad, "3"},
    {"Pad4", Qt::Key_4, kPad, "4"},
    {"Pad5", Qt::Key_5, kPad, "5"},
    {"Pad6", Qt::Key_6, kPad, "6"},
    {"Pad7", Qt::Key_7, kPad, "7"},
    {"Pad8", Qt::Key_8, kPad, "8"},
    {"Pad9", Qt::Key_9, kPad, "9"},
    {"PadPoint", Qt::Key_Period, kPad, ","},
    {"PadComma", Qt::Key_Comma, kPad, ","},
    {"PadPlus", Qt::Key_Plus, kPad, "+"},
    {"PadMinus", Qt::Key_Minus, kPad, "-"},
    {"PadTimes", Qt::Key_Asterisk, kPad, "x"},
    {"PadDivide", Qt::Key_Slash, kPad, "/"},
    {"PadEnter", Qt::Key_Enter, kPad, "="},
    // The first modifier held picks the table.
    {"CtrlShiftC", Qt::Key_C, kCtrl | kShift, "Copy"},
    {"CtrlAltC", Qt::Key_C, kCtrl | kAlt, "Copy"},
    {"AltShift2", Qt::Key_At, kAlt | kShift, "Sqrt"},
};

// The engine as the key's window command leaves it, for comparison.
struct Expected {
    EngineState state;
    std::string clipboard;
};

// Repeats the setup of the window test without a window: same clipboard text, same memory, same
// entry tokens, then the command. The two setups must change together, or each row would compare
// different starting points. For CtrlA the engine sees 0, the comma, 5 and then Avr. The clipboard
// is a local one, so the real clipboard keeps what the key left there.
Expected RunDirectly(const KeyCase& c) {
    Expected expected;
    MemoryClipboard clipboard;
    clipboard.SetText(kClipboardText.toStdString());
    expected.state.MemoryValue = kMemory;
    for (const std::string& token : c.entry)
        RunCommand(CommandOf(token), expected.state, clipboard);
    RunCommand(CommandOf(c.command), expected.state, clipboard);
    expected.clipboard = clipboard.Text();
    return expected;
}

class KeyboardTableTest : public WindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyboardTableTest, KeyRunsItsCommandAndHandlesTheFocus) {
    const KeyCase& c = GetParam();
    // The application's clipboard outlives a single test, so a row that copies would otherwise
    // leave its text to the next one.
    QGuiApplication::clipboard()->setText(kClipboardText);
    form->Engine().MemoryValue = kMemory;
    for (const std::string& token : c.entry)
        form->RunCommand(CommandOf(token));
    const EngineState before = form->Engine();
    // The focus on a push button that keeps it, so that a move of the focus shows.
    Find("ButtonD")->setFocus(Qt::MouseFocusReason);
    // Stops the row here if the button did not take the focus, since the focus check at the end
    // would then prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), Find("ButtonD"));

    Type(c.key, c.modifiers);

    const Expected expected = RunDirectly(c);
    EXPECT_TRUE(SameState(form->Engine(), expected.state));
    const QString clipboard = QGuiApplication::clipboard()->text();
    EXPECT_EQ(clipboard.toStdString(), expected.clipboard);
    // Either difference is enough, because a command may alter just the clipboard or just the
    // engine.
    EXPECT_TRUE(!SameState(form->Engine(), before) || clipboard != kClipboardText)
        << "the key changed nothing, so the comparison cannot tell its command from another";
    EXPECT_EQ(Display()->text().toStdString(), form->Engine().DisplayText);
    // The keypad flag is left out of the mask, so Pad7 counts as plain and must hand the focus to
    // the holder. CtrlAltC keeps bits of the mask, and the focus must stay on ButtonD.
    const bool plain = !(c.modifiers & (kCtrl | kAlt | kShift));
    EXPECT_EQ(QApplication::focusWidget(), plain ? FocusHolder() : Find("ButtonD"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardTableTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.label); });

class KeyboardTest : public WindowTest {};

// A key with a modifier that its table lacks does nothing at all, though the key alone means
// something: neither the engine nor the focus changes.
TEST_F(KeyboardTest, KeyMissingFromTheModifiersTableDoesNothing) {
    struct {
        int key;
        Qt::KeyboardModifiers modifiers;
    } const cases[] = {
        {Qt::Key_Exclam, kShift},  // Shift+1
        {Qt::Key_G, kShift},      {Qt::Key_1, kCtrl},        {Qt::Key_S, kCtrl}, {Qt::Key_5, kAlt},
        {Qt::Key_Return, kShift}, {Qt::Key_7, kPad | kCtrl},  // the number pad with a modifier
    };
    Run({"1", "2"});
    // Clicked once, before the loop: no key here may move the focus, so ButtonA must still hold it
    // at the last case. The state is copied inside the loop, after whatever the click itself did.
    Click("ButtonA");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const EngineState before = form->Engine();
        Type(c.key, c.modifiers);
        EXPECT_TRUE(SameState(form->Engine(), before));
        EXPECT_EQ(QApplication::focusWidget(), Find("ButtonA"));
    }
}

// A key without modifiers that has no command still gives the focus back to the holder.
TEST_F(KeyboardTest, UnboundKeyWithoutModifiersReturnsTheFocus) {
    for (const int key : {int(Qt::Key_G), int(Qt::Key_F5), int(Qt::Key_Home)}) {
        // Clicked again for each key, because the key before has just sent the focus to the
        // holder. The copy of the state comes after the click, so that only the key's own effect
        // is compared.
        Click("ButtonA");
        const EngineState before = form->Engine();
        Type(key);
        EXPECT_TRUE(SameState(form->Engine(), before));
        EXPECT_EQ(QApplication::focusWidget(), FocusHolder());
    }
}

TEST_F(KeyboardTest, HeldKeyRepeatsItsCommand) {
    QWidget* target = QApplication::focusWidget();
    for (int i = 0; i < 3; ++i) {
        // The last argument is the auto-repeat flag: the first event is a fresh press and the next
        // two are repeats, with no release between them. sendEvent delivers at once and does not
        // take ownership, so the event can live on the stack.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), i > 0);
        QApplication::sendEvent(target, &repeat);
    }
    EXPECT_EQ(Shown(), QStringLiteral("777"));
}

// A typed key shows its on-screen twin pressed for a moment.
TEST_F(KeyboardTest, TypedKeyPressesItsTwinForAMoment) {
    auto* copy = Find<QAbstractButton>("PanelCopy");
    auto* plus = Find<QAbstractButton>("ButtonPlus");
    Type(Qt::Key_C, kCtrl);
    // Looked at straight after the key, before the event loop gets time to let the button up
    // again.
    EXPECT_TRUE(copy->isDown());
    Type(Qt::Key_Plus, kShift);
    EXPECT_FALSE(copy->isDown()) << "the next key releases the previous twin";
    EXPECT_TRUE(plus->isDown());
    // No further key comes, so the button has to rise by itself. qWaitFor keeps processing events
    // while it waits and returns false if its time runs out.
    EXPECT_TRUE(QTest::qWaitFor([plus] { return !plus->isDown(); }));
}

}  // namespace
}  // namespace calc::app::testing
