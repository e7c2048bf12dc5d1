#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "status_text.h"

namespace calc::app {

// The smallest pixel size the date and time are shown in: still legible in every script the
// status line is tested in, Latin to CJK and Burmese. The full text goes down to one pixel more:
// below that the seconds are dropped first, which keeps Burmese and CJK a size larger.
constexpr int kStatusMinimumPixelSize = 10;
constexpr int kStatusMinimumPixelSizeWithSeconds = 11;

// How the status text is shown: its detail and the pixel size of the field's font.
struct StatusForm {
    StatusDetail detail = StatusDetail::Full;
    int pixelSize = 0;
    friend bool operator==(const StatusForm&, const StatusForm&) = default;
};

struct StatusChoice {
    StatusForm form;
    std::string text;
    int neededWidth = 0;  // the field width that shows the text whole
    bool fits = false;    // false only when no form fits the room
};

// Chooses the form of the status text for a field that may be at most `room` pixels wide. The
// details are tried from the full text on (see StatusDetail), each in the field's own pixel size
// and then one pixel smaller at a time down to its minimum; the first form that fits is taken.
// So a text a little too wide keeps its seconds in a smaller font (en_US: 12 px), a longer one
// loses them (ja_JP: 11 px). Forms before `from` are not tried, so that a form once taken for a
// day stays although narrower digits come later. A detail whose text equals the one before is
// not measured again. When nothing fits (no installed font has the glyphs), the most compact
// form is taken. `textIn` gives the text in a detail, `neededWidth` the field width a text needs
// in a pixel size.
StatusChoice ChooseStatusForm(int room, int pixelSize,
                              const std::function<std::string(StatusDetail)>& textIn,
                              const std::function<int(const std::string&, int)>& neededWidth,
                              StatusForm from = {});

// The field's width: the width rule's, widened to what the shown text needs, and never wider than
// the room, which ends before the memory mark and inside the panel.
constexpr int StatusFieldWidthInRoom(int ruleWidth, int neededWidth, int room) {
    return std::min(std::max(ruleWidth, neededWidth), room);
}

}  // namespace calc::app
