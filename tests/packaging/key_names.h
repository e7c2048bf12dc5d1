#pragma once

#include <optional>
#include <string>

#include "keyboard_map.h"

namespace calc::packaging {

// A key of the keyboard map as people write it: "Ctrl+Ins", "Alt+=", "Shift+6", "Keypad 7".
// Empty for a code that has no name here.
std::string KeyName(input::KeyTable table, int code);

struct KeyOfTable {
    input::KeyTable table;
    int code;
};

// The key a name stands for; nothing for a name that KeyName never gives.
std::optional<KeyOfTable> KeyNamed(const std::string& name);

}  // namespace calc::packaging
