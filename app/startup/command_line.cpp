#include "command_line.h"

#include "calc_project.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace calc::app {
namespace {

constexpr int kUsageError = 2;

struct Option {
    QStringList names;  // one letter for a short option
    QString value;      // the value's name in the usage, empty for a switch
    QString description;
    // Qt also reads the value after "=" (-style=fusion); for the others only as the next argument.
    bool valueAfterEquals = false;
};

const std::vector<Option>& OwnOptions() {
    static const std::vector<Option> options{
        {{QStringLiteral("h"), QStringLiteral("help")},
         {},
         QStringLiteral("show this help and exit")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         {},
         QStringLiteral("show the version and exit")},
    };
    return options;
}

// The options that Qt's application object documents on Linux.
const std::vector<Option>& QtOptions() {
    static const std::vector<Option> options{
        {{QStringLiteral("platform")},
         QStringLiteral("NAME[:OPTIONS]"),
         QStringLiteral("the platform plugin: xcb, wayland, offscreen, ...")},
        {{QStringLiteral("platformpluginpath")},
         QStringLiteral("PATH"),
         QStringLiteral("where to look for platform plugins")},
        {{QStringLiteral("platformtheme")},
         QStringLiteral("THEME"),
         QStringLiteral("the platform theme")},
        {{QStringLiteral("plugin")},
         QStringLiteral("PLUGIN"),
         QStringLiteral("an input plugin to load")},
        {{QStringLiteral("display")},
         QStringLiteral("DISPLAY"),
         QStringLiteral("the X display to open")},
        {{QStringLiteral("geometry")},
         QStringLiteral("GEOMETRY"),
         QStringLiteral("as -qwindowgeometry (X11)")},
        {{QStringLiteral("qwindowgeometry")},
         QStringLiteral("GEOMETRY"),
         QStringLiteral("the first window's WxH+X+Y")},
        {{QStringLiteral("qwindowicon")},
         QStringLiteral("ICON"),
         QStringLiteral("the windows' icon")},
        {{QStringLiteral("qwindowtitle")},
         QStringLiteral("TITLE"),
         QStringLiteral("the first window's title")},
        {{QStringLiteral("reverse")}, {}, QStringLiteral("lay the window out from right to left")},
        {{QStringLiteral("session")},
         QStringLiteral("ID"),
         QStringLiteral("the session to restore"),
         true},
        {{QStringLiteral("style")},
         QStringLiteral("STYLE"),
         QStringLiteral("the widget style: fusion, windows, ..."),
         true},
        {{QStringLiteral("stylesheet")},
         QStringLiteral("FILE"),
         QStringLiteral("a style sheet to apply"),
         true},
        {{QStringLiteral("widgetcount")},
         {},
         QStringLiteral("print the number of widgets left at the end")},
    };
    return options;
}

QString Written(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString UsageLines(const std::vector<Option>& options, bool qtStyle) {
    QString text;
    for (const Option& option : options) {
        QStringList names;
        for (const QString& name : option.names)
            names << (qtStyle ? QStringLiteral("-") + name : Written(name));
        QString head = QStringLiteral("  ") + names.join(QStringLiteral(", "));
        if (!option.value.isEmpty()) head += QLatin1Char(' ') + option.value;
        text += head.leftJustified(28) + QLatin1Char(' ') + option.description + QLatin1Char('\n');
    }
    return text;
}

QString Usage() {
    return QStringLiteral(
               "Usage: calculator [OPTION]...\n"
               "A desktop calculator with 80-bit precision.\n\nOptions:\n") +
           UsageLines(OwnOptions(), false) +
           QStringLiteral("\nOptions of Qt, which it reads itself (also with two dashes):\n") +
           UsageLines(QtOptions(), true);
}

CommandLine Refused(const QString& why) {
    CommandLine line;
    line.startWindow = false;
    line.status = kUsageError;
    line.errors = QStringLiteral("calculator: %1\n").arg(why) + Usage();
    return line;
}

// A value after "=" that the parser would take but Qt would not read: refused rather than
// silently ignored.
const Option* WithUnreadValue(const QString& argument) {
    if (argument == QStringLiteral("--") || !argument.startsWith(QLatin1Char('-'))) return nullptr;
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals < 0) return nullptr;
    const QString name =
        argument.left(equals).remove(0, argument.startsWith(QStringLiteral("--")) ? 2 : 1);
    for (const Option& option : QtOptions()) {
        if (option.names.contains(name) && !option.valueAfterEquals) return &option;
    }
    return nullptr;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--")) break;
        if (const Option* option = WithUnreadValue(argument))
            return Refused(QStringLiteral("option '-%1' takes its value as the next argument")
                               .arg(option->names.constFirst()));
    }
    QCommandLineParser parser;
    // Qt's options are words with one dash, as X programs have them: -platform, -display.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const auto* options : {&OwnOptions(), &QtOptions()}) {
        for (const Option& option : *options)
            parser.addOption(QCommandLineOption(option.names, option.description, option.value));
    }
    if (!parser.parse(arguments)) return Refused(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Refused(QStringLiteral("unexpected argument '%1'")
                           .arg(parser.positionalArguments().constFirst()));
    CommandLine line;
    if (parser.isSet(QStringLiteral("help"))) {
        line.startWindow = false;
        line.output = Usage();
    } else if (parser.isSet(QStringLiteral("version"))) {
        line.startWindow = false;
        line.output = QStringLiteral("calculator " CALC_VERSION "\n");
    }
    line.display = parser.value(QStringLiteral("display"));
    line.platformNamed = parser.isSet(QStringLiteral("platform"));
    return line;
}

CommandLine ReadCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return ReadCommandLine(arguments);
}

int PrintAndEnd(const CommandLine& commandLine) {
    std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.errors.toLocal8Bit().constData(), stderr);
    // Help piped into a full disk or a closed pipe is a failure, as in other programs.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fputs("calculator: cannot write the output\n", stderr);
        return EXIT_FAILURE;
    }
    return commandLine.status;
}

QStringList AcceptedOptions() {
    QStringList names;
    for (const Option& option : OwnOptions()) {
        for (const QString& name : option.names)
            names << Written(name);
    }
    for (const Option& option : QtOptions())
        names << QStringLiteral("-") + option.names.constFirst();
    return names;
}

}  // namespace calc::app
