#include "manual_page_keys.h"

#include <string_view>

#include "key_names.h"

namespace calc::packaging {
namespace {

constexpr std::string_view kBold = "\\fB";
constexpr std::string_view kRoman = "\\fR";
constexpr std::string_view kSeparator = ", ";
constexpr std::string_view kRun = " to ";

// The text that roff prints for the escapes a key name may need.
std::string Unescaped(std::string_view cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size()) {
            const char next = cell[i + 1];
            if (next == '-') {
                text += '-';
                ++i;
                continue;
            }
            if (next == '&') {
                ++i;
                continue;
            }
            if (next == 'e') {
                text += '\\';
                ++i;
                continue;
            }
        }
        text += cell[i];
    }
    return text;
}

// The text of a cell as roff prints it, without its changes of font.
std::string Printed(std::string_view cell) {
    std::string text = Unescaped(cell);
    for (const std::string_view font : {kBold, kRoman}) {
        for (std::size_t at = text.find(font); at != std::string::npos; at = text.find(font, at))
            text.erase(at, font.size());
    }
    return text;
}

// Adds the keys from FIRST to LAST; false when they are not a run of one table.
bool AddRun(const std::string& first, const std::string& last, std::vector<std::string>& names) {
    const auto from = KeyNamed(first);
    const auto to = KeyNamed(last);
    if (!from || !to || from->table != to->table || from->code > to->code) return false;
    for (int code = from->code; code <= to->code; ++code) {
        std::string name = KeyName(from->table, code);
        if (name.empty()) return false;
        names.push_back(std::move(name));
    }
    return true;
}

// The keys of a row's first cell and what the rest of the row says they do, or a problem with
// the keys.
void ReadKeyRow(std::string_view cell, std::string_view meaning, ListedKeys& listed) {
    const auto problem = [&](std::string_view what) {
        listed.problems.push_back(std::string(what) + ": \"" + std::string(cell) + "\"");
    };
    const std::string text = Unescaped(cell);
    std::vector<std::string> keys;
    std::vector<std::string> joins;  // joins[i] stands between keys[i] and keys[i + 1]
    std::size_t at = 0;
    while (keys.empty() || at < text.size()) {
        const std::size_t open = text.find(kBold, at);
        if (open == std::string::npos || (keys.empty() && open != 0))
            return problem("text outside the keys in bold");
        if (!keys.empty()) joins.push_back(text.substr(at, open - at));
        const std::size_t name = open + kBold.size();
        const std::size_t close = text.find(kRoman, name);
        if (close == std::string::npos || close == name) return problem("an unended or empty key");
        keys.push_back(text.substr(name, close - name));
        at = close + kRoman.size();
    }
    for (std::size_t i = 0; i < joins.size(); ++i) {
        if (joins[i] != kSeparator && joins[i] != kRun)
            return problem("keys joined by other text than \", \" and \" to \"");
        if (joins[i] == kRun && i + 1 < joins.size() && joins[i + 1] == kRun)
            return problem("a run that goes on from a run");
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i < joins.size() && joins[i] == kRun) {
            if (!AddRun(keys[i], keys[i + 1], names)) return problem("a run of keys that is none");
            ++i;
        } else {
            names.push_back(keys[i]);
        }
    }
    listed.names.insert(listed.names.end(), names.begin(), names.end());
    listed.rows.push_back({std::move(names), Printed(meaning)});
}

enum class TablePart { Outside, Options, Format, Rows };

}  // namespace

ListedKeys KeysListedInManualPage(std::istream& page) {
    ListedKeys listed;
    std::string section;
    TablePart part = TablePart::Outside;
    char tab = '\t';
    std::string line;
    while (std::getline(page, line)) {
        if (line.rfind(".SH ", 0) == 0) section = line.substr(4);
        if (section != "KEYBOARD") continue;
        switch (part) {
            case TablePart::Outside:
                if (line == ".TS") {
                    part = TablePart::Options;
                    tab = '\t';
                }
                break;
            case TablePart::Options:
                // An options line ends in ";"; without one the format follows at once.
                if (!line.empty() && line.back() == ';') {
                    if (const auto open = line.find("tab("); open != std::string::npos)
                        tab = line.at(open + 4);
                    part = TablePart::Format;
                    break;
                }
                [[fallthrough]];
            case TablePart::Format:
                part = !line.empty() && line.back() == '.' ? TablePart::Rows : TablePart::Format;
                break;
            case TablePart::Rows:
                if (line == ".TE") {
                    part = TablePart::Outside;
                } else if (!line.empty() && line[0] != '.' && line != "_" && line != "=") {
                    const std::string_view row(line);
                    const std::size_t end = row.find(tab);
                    ReadKeyRow(row.substr(0, end),
                               end == std::string_view::npos ? "" : row.substr(end + 1), listed);
                }
                break;
        }
    }
    return listed;
}

}  // namespace calc::packaging
