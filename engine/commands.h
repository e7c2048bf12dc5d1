#pragma once

#include <span>
#include <string_view>

#include "clipboard.h"
#include "engine_state.h"

namespace calc {

using CommandFn = void (*)(EngineState&, Clipboard&);

// One command of the calculator under the name of its key (the keypad caption, or a word for the
// keys without one): the single place where keys and keyboard shortcuts find their routine.
struct NamedCommand {
    std::string_view token;
    CommandFn run;
};

std::span<const NamedCommand> AllCommands();

// nullptr for an unknown name.
const NamedCommand* FindCommand(std::string_view token);

}  // namespace calc
