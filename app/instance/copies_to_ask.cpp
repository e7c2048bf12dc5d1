/*
 * Merges the screen's windows with the bus's names, listing a copy found in both only as a window.
 */
#include "copies_to_ask.h"

#include <algorithm>
#include <unordered_set>

namespace calc::app {

CopiesToAsk CopiesAhead(std::span<const TopLevelWindow> windows, bool onBus,
                        std::span<const std::string> copiesAhead) {
    const auto isAhead = [&](const std::string& name) {
        return std::find(copiesAhead.begin(), copiesAhead.end(), name) != copiesAhead.end();
    };
    CopiesToAsk copies;
    std::unordered_set<std::string> onScreen;
    for (const TopLevelWindow& window : windows) {
        if (window.busName) {
            onScreen.insert(*window.busName);
            // With names A and B ahead and markers naming B and C, C is dropped here, B stays in
            // windows and only A goes to busOnly.
            if (onBus && !isAhead(*window.busName)) continue;
        }
        copies.windows.push_back(window);
    }
    if (!onBus) return copies;
    for (const std::string& name : copiesAhead)
        if (!onScreen.contains(name)) copies.busOnly.push_back(name);
    return copies;
}

bool AnyToAsk(const CopiesToAsk& copies, std::uint32_t ownClient) {
    // A name from the bus counts as it is; a window must first pass IsRunningCopy.
    return !copies.busOnly.empty() ||
           std::any_of(copies.windows.begin(), copies.windows.end(),
                       [&](const TopLevelWindow& w) { return IsRunningCopy(w, ownClient); });
}

}  // namespace calc::app
