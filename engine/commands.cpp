#include "commands.h"

#include <exception>

#include "fault.h"

namespace calc {

CommandOutcome RunCommand(Command command, EngineState& s, Clipboard& clipboard) {
    try {
        InfoOf(command).run(s, clipboard);
    } catch (const std::exception& failure) {  // FloatFault among them
        return ErrorBoxText(failure.what());
    }
    return std::nullopt;
}

}  // namespace calc
