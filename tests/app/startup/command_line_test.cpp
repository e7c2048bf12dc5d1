// The command line as the program reads it before any display is opened.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "calc_project.h"
#include "command_line.h"
#include "start_failure.h"

namespace calc::app {
namespace {

// Puts the program name in front, where argv[0] stands, so that the cases list just the arguments
// a user would type.
CommandLine Read(const QStringList& arguments) {
    return ReadCommandLine(QStringList{QStringLiteral("calculator")} + arguments);
}

TEST(CommandLine, HelpAndVersionPrintOnStandardOutputAndEndWithSuccess) {
    for (const char* option : {"-h", "--help", "-help"}) {
        const CommandLine line = Read({QString::fromLatin1(option)});
        EXPECT_FALSE(line.startWindow) << option;
        EXPECT_EQ(line.status, 0) << option;
        EXPECT_TRUE(line.output.startsWith(QStringLiteral("Usage: calculator [OPTION]...\n")))
            << option << ": " << line.output.toStdString();
        EXPECT_TRUE(line.errors.isEmpty()) << option;
    }
    for (const char* option : {"-v", "--version"}) {
        const CommandLine line = Read({QString::fromLatin1(option)});
        EXPECT_FALSE(line.startWindow) << option;
        EXPECT_EQ(line.status, 0) << option;
        // The literals join at compile time, which works only while CALC_VERSION is a string
        // literal. The whole output is compared, so nothing may follow the version line.
        EXPECT_EQ(line.output.toStdString(), "calculator " CALC_VERSION "\n") << option;
        EXPECT_TRUE(line.errors.isEmpty()) << option;
    }
    // Asked for among Qt's options, the help still only prints.
    const CommandLine line =
        Read({QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--help")});
    EXPECT_FALSE(line.startWindow);
    EXPECT_EQ(line.status, 0);
}

// A refusal differs from the help in three ways: status 2 instead of 0, an empty standard output,
// and the usage placed after an error line. Words after a bare -- are refused even when they spell
// one of Qt's options.
TEST(CommandLine, RefusesWhatItDoesNotKnowWithTheUsageOnStandardError) {
    const std::vector<QStringList> refused{
        {QStringLiteral("--frobnicate")},
        {QStringLiteral("-x")},
        {QStringLiteral("-hv")},  // no bundled letters: Qt's options are words with one dash
        {QStringLiteral("file.txt")},
        {QStringLiteral("--"), QStringLiteral("-platform"), QStringLiteral("xcb")},
        {QStringLiteral("-platform")},  // without its value
        {QStringLiteral("--help=yes")},
        // Qt reads these values only as the next argument, and would start on its default.
        {QStringLiteral("-platform=offscreen")},
        {QStringLiteral("--display=:1")},
    };
    for (const QStringList& arguments : refused) {
        const CommandLine line = Read(arguments);
        const std::string shown = arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(line.startWindow) << shown;
        EXPECT_EQ(line.status, 2) << shown;
        EXPECT_TRUE(line.output.isEmpty()) << shown;
        EXPECT_TRUE(line.errors.startsWith(QStringLiteral("calculator: "))) << shown;
        // The leading newline requires the usage to begin on a line of its own, below the message
        // that starts with the program name.
        EXPECT_TRUE(line.errors.contains(QStringLiteral("\nUsage: calculator [OPTION]...\n")))
            << shown << ": " << line.errors.toStdString();
    }
}

// One dash or two are both accepted. Whether a value may follow an equals sign depends on the
// option: -style takes it either way, while -platform=offscreen is among the refused lines above.
// Nothing may be printed, as the window is still to start.
TEST(CommandLine, LetsQtsOwnOptionsThroughToTheWindow) {
    const std::vector<QStringList> accepted{
        {},
        {QStringLiteral("-platform"), QStringLiteral("offscreen")},
        {QStringLiteral("--platform"), QStringLiteral("xcb:nograb")},
        {QStringLiteral("-display"), QStringLiteral(":5")},
        {QStringLiteral("-style"), QStringLiteral("fusion")},
        {QStringLiteral("-style=fusion")},
        {QStringLiteral("--stylesheet=calculator.qss")},
        {QStringLiteral("-session=1234"), QStringLiteral("-reverse")},
        {QStringLiteral("-qwindowgeometry"), QStringLiteral("+10+10"),
         QStringLiteral("-widgetcount")},
    };
    for (const QStringList& arguments : accepted) {
        const CommandLine line = Read(arguments);
        const std::string shown = arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(line.startWindow) << shown << ": " << line.errors.toStdString();
        EXPECT_TRUE(line.output.isEmpty()) << shown;
        EXPECT_TRUE(line.errors.isEmpty()) << shown;
    }
}

// The display is kept as text, but of the platform only the fact that it was named. Other options,
// such as -style, must leave both at their empty values.
TEST(CommandLine, NotesTheDisplayAndThePlatformItNames) {
    const CommandLine named = Read({QStringLiteral("-display"), QStringLiteral(":5"),
                                    QStringLiteral("-platform"), QStringLiteral("xcb")});
    EXPECT_EQ(named.display, QStringLiteral(":5"));
    EXPECT_TRUE(named.platformNamed);
    const CommandLine none = Read({QStringLiteral("-style"), QStringLiteral("fusion")});
    EXPECT_TRUE(none.display.isEmpty());
    EXPECT_FALSE(none.platformNamed);
}

TEST(CommandLine, UsageListsEveryOptionItAccepts) {
    const QString usage = Read({QStringLiteral("--help")}).output;
    const QStringList options = AcceptedOptions();
    // Guards the loop below, which would pass without checking anything if the list came back
    // empty.
    EXPECT_GE(options.size(), 4);
    for (const QString& option : options) {
        // The space before and the space or comma after make the option match as a whole word.
        // Without them -style would be found inside -stylesheet, and its own missing entry would
        // go unnoticed.
        EXPECT_TRUE(usage.contains(QStringLiteral(" ") + option + QLatin1Char(' ')) ||
                    usage.contains(QStringLiteral(" ") + option + QLatin1Char(',')))
            << option.toStdString();
        // The option on its own is read as the usage says: a switch, or one taking a value.
        const CommandLine line = Read({option, QStringLiteral("value")});
        // An option that takes a value swallows the second argument and ends with status 0. A
        // switch leaves it over as a stray word, and the error must then quote it as 'value',
        // which shows that the word was refused and not the option.
        EXPECT_TRUE(line.status == 0 || line.errors.contains(QStringLiteral("'value'")))
            << option.toStdString() << ": " << line.errors.toStdString();
    }
}

// An empty string stands for a variable that is not set; the last field is the exact line
// expected.
struct DisplayCase {
    const char* x11;
    const char* wayland;
    const char* line;
};

TEST(CannotOpenDisplayLine, NamesTheDisplaysTried) {
    const DisplayCase cases[] = {
        {":8191", "", "calculator: cannot open display :8191"},
        {"", "", "calculator: cannot open display (DISPLAY is not set)"},
        {":1", "wayland-1",
         "calculator: cannot open display :1, nor the Wayland display wayland-1"},
        {"", "wayland-0",
         "calculator: cannot open display (DISPLAY is not set), nor the Wayland display wayland-0"},
    };
    for (const DisplayCase& display : cases) {
        // The X display is mentioned in every line, by name or as not set, while the Wayland part
        // is added only when a name is given. With both empty, the line speaks of DISPLAY alone.
        EXPECT_EQ(CannotOpenDisplayLine(QByteArray(display.x11), QByteArray(display.wayland)),
                  display.line);
    }
}

}  // namespace
}  // namespace calc::app
