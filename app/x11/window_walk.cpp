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
                           const std::function<bool(const TopLevelWindow&)>& startAnother) {
    std::unordered_set<std::uint32_t> askedAbout;
    for (const TopLevelWindow& window : windows) {
        if (!IsRunningCopy(window, ownClient) || !askedAbout.insert(window.client).second) continue;
        if (!startAnother(window)) return false;
    }
    return true;
}

std::optional<std::uint32_t> MarkerToBringForward(std::span<const TopLevelWindow> windows,
                                                  std::uint32_t ownClient,
                                                  const TopLevelWindow& declined) {
    const auto isCopyMarker = [&](const TopLevelWindow& window) {
        return window.isMarker && IsRunningCopy(window, ownClient);
    };
    std::optional<std::uint32_t> first;
    for (const TopLevelWindow& window : windows) {
        if (!isCopyMarker(window)) continue;
        if (window.client == declined.client) return window.id;
        if (!first) first = window.id;
    }
    return first;
}

}  // namespace calc::app
