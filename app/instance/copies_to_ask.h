#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "window_walk.h"

// Which running copies a starting copy asks about, from what the X11 screen and the session bus
// each tell of them; free of either.
namespace calc::app {

// The running copies a starting copy asks about: `windows` found on the X11 screen, and copies
// found on the session bus alone (those on Wayland, or on another X display). Copies that are on
// the bus order themselves there: a marker whose copy queued after this one (not among
// `copiesAhead`) is left out, since that copy asks about this one.
struct CopiesToAsk {
    std::vector<TopLevelWindow> windows;
    std::vector<std::string> busOnly;  // unique names, first come first
};
// `onBus`: this copy is queued on the bus, and `copiesAhead` lists the copies queued before it.
CopiesToAsk CopiesAhead(std::span<const TopLevelWindow> windows, bool onBus,
                        std::span<const std::string> copiesAhead);
// Whether any running copy is among them.
bool AnyToAsk(const CopiesToAsk& copies, std::uint32_t ownClient);

}  // namespace calc::app
