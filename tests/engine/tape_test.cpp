// The tape: the lines that key sequences write, their words, and the bound on their number.

#include <gtest/gtest.h>

#include <string>

#include "replay.h"

namespace calc::testing {
namespace {

struct TapeCase {
    const char* keys;
    const char* tape;  // every line ended by a line end; an empty line is the break after "="
};

void PrintTo(const TapeCase& c, std::ostream* os) {
    *os << '"' << c.keys << '"';
}

class TapeLines : public ::testing::TestWithParam<TapeCase> {};

TEST_P(TapeLines, AreTheStepsComputed) {
    EXPECT_EQ(Play(GetParam().keys).TapeText(), GetParam().tape);
}

INSTANTIATE_TEST_SUITE_P(
    LeftToRight, TapeLines,
    ::testing::Values(
        TapeCase{"2 + 3 x 4 =", "2 + 3 = 5\n5 × 4 = 20\n\n"},
        TapeCase{"1 2 + 3 = 4 - 1 =", "12 + 3 = 15\n\n4 - 1 = 3\n\n"},
        // An operator key pressed twice folds with the shown value.
        TapeCase{"2 + +", "2 + 2 = 4\n"}, TapeCase{"2 + =", "2 + 2 = 4\n\n"},
        TapeCase{"8 - 3 =", "8 - 3 = 5\n\n"}, TapeCase{"7 / 2 =", "7 / 2 = 3,5\n\n"},
        TapeCase{"2 X^Y 1 0 =", "2 X^Y 10 = 1024\n\n"}, TapeCase{"8 LogN 2 =", "8 LogN 2 = 3\n\n"},
        TapeCase{"7 Div 2 =", "7 Div 2 = 3\n\n"}, TapeCase{"7 Mod 2 =", "7 Mod 2 = 1\n\n"},
        // Minus as the sign of the second operand; after a lone sign it folds with the registers.
        TapeCase{"5 - - 3 =", "5 - -3 = 8\n\n"}, TapeCase{"5 + - -", "5 + 0 = 5\n"},
        // = with nothing pending computes nothing; the break after a calculation comes once.
        TapeCase{"5 =", ""}, TapeCase{"2 + 3 = =", "2 + 3 = 5\n\n"},
        // An operator key on two zeros computes nothing new; = shows the result. A product
        // with zero is computed, though the display keeps the entry.
        TapeCase{"0 + 0 +", ""}, TapeCase{"0 + 0 =", "0 + 0 = 0\n\n"},
        TapeCase{"5 x 0 +", "5 × 0 = 0\n"}, TapeCase{"5 x 0 + 3 =", "5 × 0 = 0\n0 + 3 = 3\n\n"},
        TapeCase{"5 - 5 x", "5 - 5 = 0\n"}, TapeCase{"0 X^Y 0 +", "0 X^Y 0 = 1\n"},
        TapeCase{"9 Sqrt =", "√(9) = 3\n\n"},
        // The operator keys that start afresh after a result fold with zero.
        TapeCase{"5 0 x 1 0 % X^Y", "50 × 10 % = 5\n0 × 5 = 0\n"},
        // Entries, erasing, the angle unit and the clipboard write nothing.
        TapeCase{"1 , 5 e 3 Back Clear Degree Radian Copy clip:7 Ins", ""}));

INSTANTIATE_TEST_SUITE_P(
    Functions, TapeLines,
    ::testing::Values(
        TapeCase{"9 Sqrt", "√(9) = 3\n"}, TapeCase{"3 X^2", "(3)^2 = 9\n"},
        TapeCase{"4 1/X", "1/(4) = 0,25\n"}, TapeCase{"1 Ln", "Ln(1) = 0\n"},
        TapeCase{"1 0 0 Lg", "Lg(100) = 2\n"}, TapeCase{"8 Log", "Log(8) = 3\n"},
        TapeCase{"3 0 Sin", "Sin(30°) = 0,5\n"}, TapeCase{"6 0 Cos", "Cos(60°) = 0,5\n"},
        TapeCase{"4 5 Tan", "Tan(45°) = 1\n"}, TapeCase{"4 5 Ctg", "Ctg(45°) = 1\n"},
        TapeCase{"1 ArcSin", "ArcSin(1) = 90°\n"}, TapeCase{"0 , 5 ArcCos", "ArcCos(0,5) = 60°\n"},
        TapeCase{"1 ArcTan", "ArcTan(1) = 45°\n"}, TapeCase{"1 ArcCtg", "ArcCtg(1) = 45°\n"},
        // The angle unit shows only where the function takes or gives an angle.
        TapeCase{"Radian 9 Sqrt", "√(9) = 3\n"}, TapeCase{"Radian 8 Log", "Log(8) = 3\n"},
        TapeCase{"Radian 0 Sin", "Sin(0 rad) = 0\n"}, TapeCase{"Radian 0 Cos", "Cos(0 rad) = 1\n"},
        TapeCase{"Radian 1 Tan", "Tan(1 rad) = 1,5574077246549022\n"},
        TapeCase{"Radian 1 Ctg", "Ctg(1 rad) = 0,6420926159343307\n"},
        TapeCase{"Radian 1 ArcSin", "ArcSin(1) = 1,5707963267948966 rad\n"},
        TapeCase{"Radian 1 ArcCos", "ArcCos(1) = 0 rad\n"},
        TapeCase{"Radian 1 ArcTan", "ArcTan(1) = 0,78539816339744831 rad\n"},
        TapeCase{"Radian 1 ArcCtg", "ArcCtg(1) = 0,78539816339744831 rad\n"},
        TapeCase{"pi Euler", "π = 3,1415926535897932\ne = 2,718281828459045\n"}));

INSTANTIATE_TEST_SUITE_P(
    OtherSteps, TapeLines,
    ::testing::Values(
        TapeCase{"2 0 0 x 5 %", "200 × 5 % = 10\n"},
        TapeCase{"2 0 0 / 5 0 %", "200 / 50 % = 400\n"},
        TapeCase{"5 0 x 1 0 % =", "50 × 10 % = 5\n5 × 10 = 50\n\n"},
        // Percent after neither x nor / computes nothing.
        TapeCase{"5 0 + 1 0 %", ""},
        TapeCase{"2 5 5 Hex Hex", "Hex(255) = 000000FFh\nHex(000000FFh) = 255\n"},
        TapeCase{"$ F F Hex", "Hex($FF) = 255\n"},
        // A toggle refused (no integer) changes nothing.
        TapeCase{"2 , 5 Hex", ""},
        TapeCase{"5 M+ Clear 7 M- CM", "Memory + 5 = 5\nMemory - 7 = -2\nMemory = 0\n"},
        // Del clears the memory too; recalling it, or adding zero, changes no register.
        TapeCase{"5 M+ Del", "Memory + 5 = 5\nMemory = 0\n"}, TapeCase{"0 M+ CM M", ""},
        TapeCase{"5 M+ Clear 2 x M =", "Memory + 5 = 5\n2 × 5 = 10\n\n"},
        // Each value of a series as it is added, then the mean.
        TapeCase{"Avr 2 = 4 = 9 = Avr",
                 "Value 1 = 2\n\nValue 2 = 4\n\nValue 3 = 9\n\nAverage of 3 = 5\n"},
        TapeCase{"Avr 1 + 2 = = Avr",
                 "1 + 2 = 3\nValue 1 = 3\n\nValue 2 = 3\n\nAverage of 2 = 3\n"},
        TapeCase{"Avr 1 / 3 = Clear Avr",
                 "1 / 3 = 0,33333333333333333\nValue 1 = 0,33333333333333333\n\n"
                 "Average of 1 = 0,33333333333333333\n"},
        // A failed = adds no value, nor does one after the series has ended (which zeroed X).
        TapeCase{"Avr 1 / 0 = Avr 5 =", "1 / 0: Floating point division by zero.\n0 / 5 = 0\n\n"},
        TapeCase{"Avr Avr", ""},
        // A paste shows as the operand it became.
        TapeCase{"clip:1.5 2 + Ins =", "2 + 1,5 = 3,5\n\n"},
        TapeCase{"2 + clip:0000000000000000000000000001.5 Ins =",
                 "2 + …000000000000000001,5 = 3,5\n\n"}));

// Each fault, as the step that raised it and the text of its error box.
INSTANTIATE_TEST_SUITE_P(
    Faults, TapeLines,
    ::testing::Values(
        TapeCase{"1 / 0 =", "1 / 0: Floating point division by zero.\n"},
        TapeCase{"1 / 0 +", "1 / 0: Floating point division by zero.\n"},
        TapeCase{"5 Div 0 =", "5 Div 0: Floating point division by zero.\n"},
        TapeCase{"5 Mod 0 , 4 =", "5 Mod 0,4: Floating point division by zero.\n"},
        TapeCase{"0 LogN 2 =", "0 LogN 2: Floating point division by zero.\n"},
        TapeCase{"- 8 X^Y 0 , 5 =", "-8 X^Y 0,5: Invalid floating point operation.\n"},
        TapeCase{"1 e 4 9 3 2 x 1 0 =", "1e4932 × 10: Floating point overflow.\n"},
        TapeCase{"- 4 Sqrt", "√(-4): Invalid floating point operation.\n"},
        TapeCase{"0 Ln", "Ln(0): Floating point division by zero.\n"},
        TapeCase{"0 1/X", "1/(0): Floating point division by zero.\n"},
        TapeCase{"0 Ctg", "Ctg(0°): Floating point division by zero.\n"},
        TapeCase{"2 ArcSin", "ArcSin(2): Invalid floating point operation.\n"},
        TapeCase{"1 e 4 9 3 2 x 1 e 4 9 3 2 %", "1e4932 × 1e4932 %: Floating point overflow.\n"},
        TapeCase{"1 e 4 9 3 2 M+ M+",
                 "Memory + 1e4932 = 1e4932\nMemory + 1e4932: Floating point overflow.\n"},
        TapeCase{
            "Avr 1 e 4 9 3 2 = = Avr",
            "Value 1 = 1e4932\n\nValue 2 = 1e4932\n\nAverage of 2: Floating point overflow.\n"},
        // The calculation goes on after the fault: = then completes it.
        TapeCase{"1 / 0 = 4 =", "1 / 0: Floating point division by zero.\n1 / 4 = 0,25\n\n"}));

TEST(TapeWords, RenderTheLinesInAnotherLanguage) {
    TapeWords words;
    words.degrees = " Grad";
    words.radians = " Bogenmaß";
    words.memory = "Speicher";
    words.value = "Wert %1";
    words.averageOf = "Mittelwert aus %1";
    words.fault = [](std::string_view text) { return "<" + std::string(text) + ">"; };
    const Replay r = Play("3 0 Sin Radian 1 ArcSin 5 M+ Clear 1 / 0 = Clear Avr 4 = Avr");
    std::string text;
    for (const TapeLine& line : r.tape.Lines())
        text += FormatTapeLine(line, words) + "\n";
    EXPECT_EQ(text,
              "Sin(30 Grad) = 0,5\nArcSin(1) = 1,5707963267948966 Bogenmaß\nSpeicher + 5 = 5\n"
              "1 / 0: <Floating point division by zero.>\nWert 1 = 4\n\nMittelwert aus 1 = 4\n");
}

// The oldest lines go first, and each command tells the window what went and what came.
TEST(TapeBound, KeepsTheNewestTenThousandLines) {
    Replay r = Play("2 + 3 = 1 x");  // "2 + 3 = 5", the break, then "1" waits in X
    TapeChange change;
    for (std::size_t i = 2; i < Tape::kMaxLines; ++i) {
        RunCommandOnTape(Command::Multiply, r.state, r.clipboard, r.tape, &change);
        ASSERT_EQ(change.added, 1u);
        ASSERT_EQ(change.dropped, 0u);
    }
    ASSERT_EQ(r.tape.Lines().size(), Tape::kMaxLines);
    EXPECT_EQ(FormatTapeLine(r.tape.Lines().front()), "2 + 3 = 5");

    RunCommandOnTape(Command::Multiply, r.state, r.clipboard, r.tape, &change);
    EXPECT_EQ(change.added, 1u);
    EXPECT_EQ(change.dropped, 1u);
    EXPECT_EQ(r.tape.Lines().size(), Tape::kMaxLines);
    EXPECT_EQ(r.tape.Lines().front().kind, TapeKind::Break);

    // "=" writes its fold and the break: two lines in, two out.
    RunCommandOnTape(Command::Equals, r.state, r.clipboard, r.tape, &change);
    EXPECT_EQ(change.added, 2u);
    EXPECT_EQ(change.dropped, 2u);
    EXPECT_EQ(r.tape.Lines().size(), Tape::kMaxLines);
    EXPECT_EQ(FormatTapeLine(r.tape.Lines().front()), "1 × 1 = 1");
    EXPECT_EQ(FormatTapeLine(r.tape.Lines()[Tape::kMaxLines - 2]), "1 × 1 = 1");
    EXPECT_EQ(r.tape.Lines().back().kind, TapeKind::Break);

    r.tape.Clear();
    EXPECT_TRUE(r.tape.Lines().empty());
}

}  // namespace
}  // namespace calc::testing
