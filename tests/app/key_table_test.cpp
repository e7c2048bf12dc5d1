#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display_area_table.h"
#include "key_table.h"
#include "keyboard_map.h"
#include "object_names.h"
#include "window_fixture.h"

namespace calc::app::testing {
namespace {

// The grid of the keypad: eleven rows of five keys. The right-hand column is narrower, and the
// digits 1 and 4 are wider than the other keys.
constexpr int kRowTops[] = {8, 40, 72, 104, 144, 176, 208, 240, 272, 304, 348};
constexpr int kColumnLefts[] = {8, 80, 144, 208, 280};
constexpr QSize kKeySize(57, 25);
constexpr QSize kRightKeySize(49, 25);
constexpr QSize kWideKeySize(59, 25);
const std::set<std::string_view> kWideKeys{"Button1", "Button4"};
const QRect kKeypad = ToRect(kKeypadBox);

// The captions, row by row, as the calculator's users know them.
const char* const kCaptions[std::size(kRowTops)][std::size(kColumnLefts)] = {
    {"√X", "X^2", "X^Y", "1/X", "Hex"}, {"Ln", "Lg", "Log", "LogN", "π"},
    {"Sin", "Cos", "Tan", "Ctg", "e"},  {"ArcSin", "ArcCos", "ArcTan", "ArcCtg", "Avr"},
    {"C", "1", "2", "3", "+"},          {"Back", "4", "5", "6", "-"},
    {"CM", "7", "8", "9", "x"},         {"Copy", "e", "0", ".", "/"},
    {"Ins", "A", "B", "C", "Div"},      {"$", "D", "E", "F", "Mod"},
    {"%", "M", "M+", "M-", "="},
};

// The tooltips, row by row: the shortcuts as the calculator's users know them. Those of E and F,
// which have no fixed text, name the keys that type these digits.
const char* const kTooltips[std::size(kRowTops)][std::size(kColumnLefts)] = {
    {"Alt-2", "Shift-2", "Shift-^", "Alt-/", "Ctrl-H"},
    {"Alt-L", "L", "Ctrl-L", "Ctrl-N", "Alt-P"},
    {"S", "O(буква)", "T", "N", "Alt-E"},
    {"Alt-S", "Alt-O(буква)", "Alt-T", "Alt-N", "Ctrl-A"},
    {"Esc, Del, C", "1", "2", "3", "Shift+"},
    {"BackSp", "4", "5", "6", "-"},
    {"Alt-c, Del", "7", "8", "9", "Shift *"},
    {"Ctrl - Ins, Shift - Del", "Shift-E", "0(цифра)", ". или ,", "/"},
    {"Shift-Ins", "A", "B", "C", "Alt-D"},
    {"$", "D", "Shift-E", "F", "Alt-M"},
    {"Shift-%", "M", "Alt+", "Alt-", "Enter, ="},
};

// The faces of the captions, and the keys that wear each.
constexpr QRgb kMaroon = qRgb(128, 0, 0);
constexpr QRgb kNavy = qRgb(0, 0, 128);
constexpr QRgb kTeal = qRgb(0, 128, 128);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);

struct Face {
    int pixelSize;
    bool bold;
    QRgb colour;
    std::vector<std::string_view> keys;
};

const Face kFaces[] = {
    {16,
     true,
     kMaroon,
     {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8",
      "Button9", "Button10", "ButtonEd", "PanelClear", "PanelBack", "PanelClearMem", "PanelCopy",
      "PanelIns"}},
    {13,
     true,
     kNavy,
     {"PanelSqX", "PanelX2", "PanelXY", "PanelInvX", "PanelLn", "PanelLg", "PanelLog", "PanelLogN",
      "PanelSin", "PanelCos", "PanelTg", "PanelCtg", "PanelArcSin", "PanelArcCos", "PanelArcTan",
      "Panel4"}},
    {21, true, kTeal, {"PanelPi"}},
    {13, true, kTeal, {"PanelHex"}},
    {16, true, kTeal, {"PanelE"}},
    {19, false, kBlack, {"ButtonPlus", "ButtonMul", "ButtonOk"}},
    {19, true, kBlack, {"ButtonMinus", "ButtonPoint"}},
    {16,
     true,
     kBlack,
     {"ButtonDiv", "ButtonA", "ButtonB", "ButtonC", "ButtonD", "ButtonE", "ButtonF", "ButtonSS",
      "ButtonDivD", "ButtonDivM", "PanelPercent", "PanelAverage"}},
    {16, true, kBlue, {"PanelMem", "PanelMemPlus", "PanelMemMinus"}},
};

// The keys after whose click the focus stays where the click left it; after every other key the
// hidden focus holder takes it back.
const std::set<std::string_view> kKeysThatKeepTheFocus{
    "PanelSqX", "PanelX2", "PanelLog",   "PanelLogN", "PanelAverage",
    "PanelIns", "ButtonA", "ButtonB",    "ButtonC",   "ButtonD",
    "ButtonE",  "ButtonF", "ButtonDivD", "ButtonSS",  "ButtonDivM"};

class KeypadTest : public WindowTest {
  protected:
    QAbstractButton* KeyWidget(const KeyDefinition& key) const {
        return Find<QAbstractButton>(std::string(key.name).c_str());
    }
};

int IndexOf(std::span<const int> values, int value) {
    const auto found = std::find(values.begin(), values.end(), value);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

// Every key sits in a cell of the grid, each cell holds one key, and the key in a cell bears that
// cell's caption and tooltip; push buttons are named Button..., panels Panel...
TEST_F(KeypadTest, EveryKeyLiesOnTheGridUnderItsCaption) {
    QWidget* keypad = Find(object_name::kKeypad);
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->findChildren<QAbstractButton*>().size(), 55);
    std::set<std::pair<int, int>> cells;
    for (const KeyDefinition& definition : Keys()) {
        SCOPED_TRACE(std::string(definition.name));
        QAbstractButton* key = KeyWidget(definition);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->parentWidget(), keypad);
        const int row = IndexOf(kRowTops, key->y());
        const int column = IndexOf(kColumnLefts, key->x());
        ASSERT_GE(row, 0) << "top " << key->y() << " is no row of the grid";
        ASSERT_GE(column, 0) << "left " << key->x() << " is no column of the grid";
        EXPECT_TRUE(cells.insert({row, column}).second) << "two keys in one cell";
        const QSize size = kWideKeys.contains(definition.name) ? kWideKeySize
                           : column == 4                       ? kRightKeySize
                                                               : kKeySize;
        EXPECT_EQ(key->size(), size);
        EXPECT_EQ(key->text(), QString::fromUtf8(kCaptions[row][column]));
        EXPECT_EQ(key->toolTip(), QString::fromUtf8(kTooltips[row][column]));
        EXPECT_EQ(qobject_cast<QPushButton*>(key) != nullptr,
                  definition.name.starts_with("Button"));
        EXPECT_TRUE(key->isVisible());
    }
}

TEST_F(KeypadTest, NoTwoKeysOverlap) {
    const auto keys = Keys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            EXPECT_FALSE(KeyWidget(keys[i])->geometry().intersects(KeyWidget(keys[j])->geometry()))
                << keys[i].name << " and " << keys[j].name;
        }
    }
}

TEST_F(KeypadTest, EveryKeyLiesInsideTheKeypad) {
    EXPECT_EQ(Find(object_name::kKeypad)->geometry(), kKeypad);
    const QRect inside(QPoint(0, 0), kKeypad.size());
    for (const KeyDefinition& definition : Keys())
        EXPECT_TRUE(inside.contains(KeyWidget(definition)->geometry())) << definition.name;
}

// Two keys may share a caption only in different colours: the e of Euler's number and the
// exponent mark, the C that clears and the hexadecimal digit.
TEST_F(KeypadTest, NoTwoKeysLookAlike) {
    std::map<std::pair<QString, QRgb>, std::string_view> seen;
    for (const KeyDefinition& definition : Keys()) {
        const QAbstractButton* key = KeyWidget(definition);
        const auto look =
            std::make_pair(key->text(), key->palette().color(QPalette::ButtonText).rgb());
        const auto [earlier, inserted] = seen.emplace(look, definition.name);
        EXPECT_TRUE(inserted) << definition.name << " looks like " << earlier->second;
    }
}

TEST_F(KeypadTest, EveryKeyWearsTheFaceOfItsGroup) {
    std::set<std::string_view> dressed;
    for (const Face& face : kFaces) {
        for (const std::string_view name : face.keys) {
            SCOPED_TRACE(std::string(name));
            EXPECT_TRUE(dressed.insert(name).second) << "in two groups";
            const QWidget* key = Find(std::string(name).c_str());
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(key->font().pixelSize(), face.pixelSize);
            EXPECT_EQ(key->font().bold(), face.bold);
            EXPECT_EQ(key->palette().color(QPalette::ButtonText).rgb(), face.colour);
        }
    }
    EXPECT_EQ(dressed.size(), Keys().size());
}

TEST_F(KeypadTest, CaptionsUseTheFreeSansSerifFace) {
    for (const KeyDefinition& definition : Keys()) {
        const QFontInfo used(KeyWidget(definition)->font());
        EXPECT_EQ(used.family(), QStringLiteral("DejaVu Sans")) << definition.name;
        EXPECT_EQ(used.pixelSize(), definition.font.pixelSize) << definition.name;
    }
}

// A shortcut as a tooltip writes it: "Alt-2", "Shift *", "Ctrl - Ins", "Alt+", "O(буква)", ...
struct Shortcut {
    int code;
    input::Modifiers modifiers;
};

// The key that types a character in the US layout, and whether it needs Shift.
std::optional<Shortcut> KeyOfCharacter(char c) {
    using namespace input;
    if (c >= 'A' && c <= 'Z') return Shortcut{vk::LetterA + (c - 'A'), {}};
    if (c >= 'a' && c <= 'z') return Shortcut{vk::LetterA + (c - 'a'), {}};
    if (c >= '0' && c <= '9') return Shortcut{vk::Digit0 + (c - '0'), {}};
    const std::pair<char, Shortcut> punctuation[] = {
        {'=', {vk::OemPlus, {}}},
        {'+', {vk::OemPlus, {.shift = true}}},
        {'-', {vk::OemMinus, {}}},
        {'/', {vk::Oem2, {}}},
        {'.', {vk::OemPeriod, {}}},
        {',', {vk::OemComma, {}}},
        {'*', {vk::Digit0 + 8, {.shift = true}}},
        {'$', {vk::Digit0 + 4, {.shift = true}}},
        {'%', {vk::Digit0 + 5, {.shift = true}}},
        {'^', {vk::Digit0 + 6, {.shift = true}}},
    };
    for (const auto& [character, shortcut] : punctuation)
        if (character == c) return shortcut;
    return std::nullopt;
}

std::optional<Shortcut> ReadShortcut(std::string_view text) {
    using namespace input;
    text = text.substr(0, text.find('('));  // "O(буква)": the letter O; "0(цифра)": the digit
    Modifiers modifiers;
    const std::pair<std::string_view, bool Modifiers::*> names[] = {
        {"Ctrl", &Modifiers::ctrl}, {"Alt", &Modifiers::alt}, {"Shift", &Modifiers::shift}};
    for (const auto& [name, flag] : names) {
        if (!text.starts_with(name)) continue;
        modifiers.*flag = true;
        text.remove_prefix(name.size());
        // "Alt+" and "Alt-" name the + and - keys; otherwise what follows separates.
        if (text.size() > 1)
            text.remove_prefix(std::min(text.find_first_not_of(" -+"), text.size()));
        break;
    }
    const std::pair<std::string_view, int> named[] = {{"Esc", vk::Escape},
                                                      {"Del", vk::Delete},
                                                      {"Ins", vk::Insert},
                                                      {"BackSp", vk::Back},
                                                      {"Enter", vk::Return}};
    for (const auto& [name, code] : named)
        if (text == name) return Shortcut{code, modifiers};
    if (text.size() != 1) return std::nullopt;
    std::optional<Shortcut> key = KeyOfCharacter(text[0]);
    if (key) {
        key->modifiers.ctrl = modifiers.ctrl;
        key->modifiers.alt = modifiers.alt;
        key->modifiers.shift = key->modifiers.shift || modifiers.shift;
    }
    return key;
}

std::vector<std::string_view> ShortcutTexts(std::string_view tooltip) {
    std::vector<std::string_view> texts;
    while (!tooltip.empty()) {
        std::size_t end = tooltip.find(", ");
        std::size_t next = end == std::string_view::npos ? tooltip.size() : end + 2;
        const std::size_t either = tooltip.find(" или ");  // "or"
        if (either < end) {
            end = either;
            next = either + std::string_view(" или ").size();
        }
        texts.push_back(tooltip.substr(0, end));
        tooltip.remove_prefix(std::min(next, tooltip.size()));
    }
    return texts;
}

// The tooltip of a key names the keyboard shortcuts that do what the key does, as the keyboard
// map binds them: one source, two views. The fixed texts of three keys name a shortcut that does
// something else.
TEST_F(KeypadTest, TooltipNamesTheShortcutsOfTheKeysCommand) {
    const std::set<std::pair<std::string_view, std::string_view>> kNamedForAnotherCommand{
        {"PanelClear", "C"},       // plain C types the hexadecimal digit C
        {"PanelClearMem", "Del"},  // Del clears the memory, and the calculator as well
        {"ButtonEd", "Shift-E"},   // the exponent mark is plain E; Shift+E types the digit E
    };
    for (const KeyDefinition& definition : Keys()) {
        SCOPED_TRACE(std::string(definition.name));
        EXPECT_EQ(KeyWidget(definition)->toolTip().toStdString(), definition.tooltip);
        const std::vector<std::string_view> texts = ShortcutTexts(definition.tooltip);
        EXPECT_FALSE(texts.empty());
        for (const std::string_view text : texts) {
            SCOPED_TRACE(std::string(text));
            const std::optional<Shortcut> shortcut = ReadShortcut(text);
            ASSERT_TRUE(shortcut.has_value()) << "a tooltip names a key this test cannot read";
            const auto decision = input::DecideKey(shortcut->code, shortcut->modifiers);
            ASSERT_TRUE(decision && decision->binding) << "the shortcut does nothing";
            const bool same = TwinKey(decision->binding->command) == &definition;
            EXPECT_EQ(same, !kNamedForAnotherCommand.contains({definition.name, text}))
                << "the shortcut runs " << InfoOf(decision->binding->command).token;
        }
    }
}

// An entry on which the key's command changes something: 0,5 for most keys. The hexadecimal
// conversion wants an integer, $ an empty display and % a pending sum.
std::vector<std::string_view> EntryFor(std::string_view key) {
    if (key == "PanelHex") return {"1", "6"};
    if (key == "ButtonSS") return {};
    if (key == "PanelPercent") return {"2", "0", "0", "+", "5"};
    return {"0", ",", "5"};
}

// A click runs the key's command, which changes the calculator, and the focus ends where the key
// says.
TEST_F(KeypadTest, ClickRunsTheKeysCommandAndHandlesTheFocus) {
    // A memory and a clipboard text, so that the memory and clipboard keys change something.
    constexpr Extended kMemory = 3;
    const QString kOffered = QStringLiteral("7.25");
    for (const KeyDefinition& definition : Keys()) {
        SCOPED_TRACE(std::string(definition.name));
        form = std::make_unique<TForm1>();
        form->SetErrorReporter([this](QWidget*, const QString& text) { errors << text; });
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QGuiApplication::clipboard()->setText(kOffered);
        form->Engine().MemoryValue = kMemory;
        const std::vector<std::string_view> entry = EntryFor(definition.name);
        for (const std::string_view token : entry)
            form->RunCommand(CommandOf(token));
        const EngineState before = form->Engine();
        // The focus starts away from the holder, on the radio button of the angle unit.
        QWidget* focusBefore = Find(object_name::kDegrees);
        focusBefore->setFocus(Qt::TabFocusReason);

        QTest::mouseClick(KeyWidget(definition), Qt::LeftButton);

        EngineState expected;
        expected.MemoryValue = kMemory;
        MemoryClipboard clipboard;
        clipboard.SetText(kOffered.toStdString());
        for (const std::string_view token : entry)
            RunCommand(CommandOf(token), expected, clipboard);
        RunCommand(definition.command, expected, clipboard);
        EXPECT_TRUE(SameState(form->Engine(), expected));
        const QString offered = QGuiApplication::clipboard()->text();
        EXPECT_EQ(offered.toStdString(), clipboard.Text());
        EXPECT_TRUE(!SameState(form->Engine(), before) || offered != kOffered)
            << "the click changed nothing, so it cannot tell the key's command from another";

        const bool keeps = kKeysThatKeepTheFocus.contains(definition.name);
        const bool button = definition.kind == KeyKind::Button;
        QWidget* focus = !keeps ? FocusHolder() : button ? KeyWidget(definition) : focusBefore;
        EXPECT_EQ(QApplication::focusWidget(), focus);
        EXPECT_EQ(KeyWidget(definition)->focusPolicy(), !button ? Qt::NoFocus
                                                        : definition.name == "ButtonOk"
                                                            ? Qt::StrongFocus
                                                            : Qt::ClickFocus);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(KeypadTest, EveryKeyDescribesItself) {
    QSet<QString> names;
    for (const KeyDefinition& definition : Keys()) {
        SCOPED_TRACE(std::string(definition.name));
        const QAbstractButton* key = KeyWidget(definition);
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
