#include "commands.h"

#include "fault.h"

namespace calc {

CommandOutcome RunCommand(Command command, EngineState& s, Clipboard& clipboard) {
    try {
        InfoOf(command).run(s, clipboard);
    } catch (const FloatFault& fault) {
        return ErrorBoxText(fault.what());
    }
    return std::nullopt;
}

}  // namespace calc
