// The options that the manual page lists against those the program accepts, so that neither can
// change without the other.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "command_line.h"

namespace calc::packaging {
namespace {

// The options named in the tag lines (the line after each .TP) of the OPTIONS section, with
// roff's \- read as the dash it prints.
std::set<std::string> OptionsListedIn(std::istream& page) {
    static const std::regex option(R"((\\-)+[a-z]+)");
    std::set<std::string> names;
    std::string section;
    bool tagNext = false;
    std::string line;
    while (std::getline(page, line)) {
        if (line.rfind(".SH ", 0) == 0) section = line.substr(4);
        if (section != "OPTIONS") continue;
        if (tagNext) {
            for (std::sregex_iterator it(line.begin(), line.end(), option), end; it != end; ++it)
                names.insert(std::regex_replace(it->str(), std::regex(R"(\\-)"), "-"));
        }
        tagNext = line == ".TP";
    }
    return names;
}

std::set<std::string> AcceptedOptions() {
    std::set<std::string> names;
    for (const QString& name : app::AcceptedOptions())
        names.insert(name.toStdString());
    return names;
}

TEST(ManualPage, ListsTheOptionsTheProgramAccepts) {
    std::ifstream page(CALC_MANUAL_PAGE);
    ASSERT_TRUE(page) << "cannot read " << CALC_MANUAL_PAGE;
    const std::set<std::string> listed = OptionsListedIn(page);
    const std::set<std::string> accepted = AcceptedOptions();
    for (const auto& name : accepted)
        EXPECT_TRUE(listed.count(name)) << "the manual page does not list " << name;
    for (const auto& name : listed)
        EXPECT_TRUE(accepted.count(name))
            << "the manual page lists " << name << ", which the program does not accept";
}

TEST(ManualPageReader, ReadsTheTagsOfTheOptionsSectionOnly) {
    std::istringstream page(
        ".SH DESCRIPTION\n.TP\n.B \\-\\-not\\-here\n.SH OPTIONS\n.TP\n.BR \\-h \", \" \\-\\-help\n"
        "Print \\-\\-this too.\n.TP\n.BI \\-platform \" name\" [: options ]\n.SH FILES\n.TP\n"
        ".B \\-x\n");
    EXPECT_EQ(OptionsListedIn(page), (std::set<std::string>{"-h", "--help", "-platform"}));
}

}  // namespace
}  // namespace calc::packaging
