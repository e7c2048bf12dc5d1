#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The decision part of the single-instance check, free of any window system: which of the
// screen's top-level windows belong to a running copy, and the question asked for each of them.
namespace calc::app {

// The title every running copy shows on its unowned top-level window.
inline constexpr std::string_view kApplicationTitle = "Calculator";
inline constexpr std::string_view kStartAnotherQuestion =
    "Calculator already started. Start one more?";
// A title is read into a buffer of this size: at most one byte less, then a terminating NUL.
inline constexpr std::size_t kTitleBufferSize = 128;

struct TopLevelWindow {
    std::uint32_t id = 0;
    std::uint32_t client = 0;  // the program that made it: all windows of one program share it
    std::uint32_t owner = 0;   // the window it is transient for; 0 when it has none
    std::optional<std::string> title = std::nullopt;  // the raw bytes; none when it has no title
    // Carries the property that only this program's marker sets: a copy of this program that
    // can be asked to show its window, not some other program's window of the same title.
    bool isMarker = false;
    // A marker's copy's unique name on the session bus; none when that copy is not on one.
    std::optional<std::string> busName = std::nullopt;
};

// The bytes of a raw title that are compared: at most 127 bytes, and of those the text before the
// first NUL.
std::string_view ComparableTitle(std::string_view rawTitle);

// Whether `window` is the application window of a running copy: unowned and titled exactly
// kApplicationTitle. Windows of `ownClient`, this copy itself, never count, whatever their title.
bool IsRunningCopy(const TopLevelWindow& window, std::uint32_t ownClient);

// Calls `startAnother` once for every running copy among `windows`, in their order, with the
// window it was found by. A program that shows several such windows (a toolkit may title its own
// hidden windows after the application) is one running copy and is asked about once. Returns
// false as soon as one call answers false (the remaining copies are not asked about), true
// otherwise.
bool AskForEachRunningCopy(std::span<const TopLevelWindow> windows, std::uint32_t ownClient,
                           const std::function<bool(const TopLevelWindow&)>& startAnother);

// The marker of the copy to bring forward once the user has declined to start beside `declined`:
// that copy's own marker when it is one of ours, else the first marker of a running copy among
// `windows`. None when no running copy is ours (a foreign window titled alike is never chosen).
std::optional<std::uint32_t> MarkerToBringForward(std::span<const TopLevelWindow> windows,
                                                  std::uint32_t ownClient,
                                                  const TopLevelWindow& declined);

}  // namespace calc::app
