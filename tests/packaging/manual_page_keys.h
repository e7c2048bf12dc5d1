#pragma once

#include <istream>
#include <string>
#include <vector>

namespace calc::packaging {

// The keys that the tables of a manual page's KEYBOARD section list. The first cell of each
// table row holds keys set in bold (\fB...\fR), named as KeyName names them, separated by ", ";
// "FIRST to LAST" lists the keys of one table from FIRST's code to LAST's.
// The second cell of a row says what its keys do.
struct KeyRow {
    std::vector<std::string> keys;  // runs spelled out
    std::string meaning;            // as roff prints it, without the changes of font
};

struct ListedKeys {
    std::vector<std::string> names;     // in the order listed, runs spelled out
    std::vector<KeyRow> rows;           // the rows that follow these rules
    std::vector<std::string> problems;  // rows that do not follow these rules
};

ListedKeys KeysListedInManualPage(std::istream& page);

}  // namespace calc::packaging
