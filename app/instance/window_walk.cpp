/*
 * Picks the running copies out of a list of top-level windows and puts one question per client,
 * stopping at the first refusal.
 */
#include "window_walk.h"

#include <unordered_set>

namespace calc::app {

std::string_view ComparableTitle(std::string_view rawTitle) {
    std::string_view title = rawTitle.substr(0, kTitleBufferSize - 1);
    return title.substr(0, title.find('\0'));
}

bool IsRunningCopy(const TopLevelWindow& window, std::uint32_t ownClient) {
    if (window.client == ownClient) return false;
    if (window.owner != 0) return false;
    if (!window.title || window.title->empty()) return false;
    return ComparableTitle(*window.title) == kApplicationTitle;
}

bool AskForEachRunningCopy(std::span<const TopLevelWindow> windows, std::uint32_t ownClient,
                           const std::function<bool()>& startAnother) {
    std::unordered_set<std::uint32_t> askedAbout;
    for (const TopLevelWindow& window : windows) {
        // The insert comes second in the condition, so only a matching window marks its client as
        // asked about; later matches from that client are skipped.
        if (!IsRunningCopy(window, ownClient) || !askedAbout.insert(window.client).second) continue;
        if (!startAnother()) return false;
    }
    return true;
}

}  // namespace calc::app
