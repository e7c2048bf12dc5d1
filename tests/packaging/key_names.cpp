#include "key_names.h"

#include <array>
#include <string_view>
#include <utility>

namespace calc::packaging {
namespace {

using input::KeyTable;
namespace vk = input::vk;

constexpr std::array<std::pair<int, std::string_view>, 17> kNamedCodes{{
    {vk::Back, "Backspace"},
    {vk::Tab, "Tab"},
    {vk::Return, "Enter"},
    {vk::Escape, "Esc"},
    {vk::Space, "Space"},
    {vk::Insert, "Ins"},
    {vk::Delete, "Del"},
    {vk::Multiply, "Keypad *"},
    {vk::Add, "Keypad +"},
    {vk::Subtract, "Keypad -"},
    {vk::Decimal, "Keypad ."},
    {vk::Divide, "Keypad /"},
    {vk::OemPlus, "="},
    {vk::OemComma, ","},
    {vk::OemMinus, "-"},
    {vk::OemPeriod, "."},
    {vk::Oem2, "/"},
}};

// The codes run to 255: the punctuation keys lie above the letters and the number pad.
constexpr int kCodeCount = 256;

std::string CodeName(int code) {
    if (code >= vk::Digit0 && code <= vk::Digit0 + 9) return {char('0' + code - vk::Digit0)};
    if (code >= vk::LetterA && code <= vk::LetterA + 25) return {char('A' + code - vk::LetterA)};
    if (code >= vk::Numpad0 && code <= vk::Numpad0 + 9)
        return "Keypad " + std::string{char('0' + code - vk::Numpad0)};
    for (const auto& [named, name] : kNamedCodes) {
        if (named == code) return std::string(name);
    }
    return {};
}

std::string_view Prefix(KeyTable table) {
    switch (table) {
        case KeyTable::Ctrl:
            return "Ctrl+";
        case KeyTable::Alt:
            return "Alt+";
        case KeyTable::Shift:
            return "Shift+";
        case KeyTable::Plain:
            break;
    }
    return "";
}

}  // namespace

std::string KeyName(KeyTable table, int code) {
    std::string name = CodeName(code);
    return name.empty() ? name : std::string(Prefix(table)) + name;
}

std::optional<KeyOfTable> KeyNamed(const std::string& name) {
    for (const KeyTable table : input::kKeyTables) {
        for (int code = 0; code < kCodeCount; ++code) {
            if (KeyName(table, code) == name) return KeyOfTable{table, code};
        }
    }
    return std::nullopt;
}

}  // namespace calc::packaging
