#include "status_fit.h"

namespace calc::app {

StatusChoice ChooseStatusForm(int room, int pixelSize,
                              const std::function<std::string(StatusDetail)>& textIn,
                              const std::function<int(const std::string&, int)>& neededWidth,
                              StatusForm from) {
    constexpr StatusDetail kDetails[] = {StatusDetail::Full, StatusDetail::NoSeconds,
                                         StatusDetail::NoSecondsNoWeekday, StatusDetail::TimeOnly};
    StatusChoice choice;
    std::string previous;
    for (const StatusDetail detail : kDetails) {
        if (detail < from.detail) continue;
        std::string text = textIn(detail);
        if (detail != StatusDetail::Full && text == previous) continue;
        const int minimum = detail == StatusDetail::Full ? kStatusMinimumPixelSizeWithSeconds
                                                         : kStatusMinimumPixelSize;
        const int largest = detail == from.detail && from.pixelSize > 0
                                ? std::min(from.pixelSize, pixelSize)
                                : pixelSize;
        for (int size = largest; size >= std::min(minimum, pixelSize); --size) {
            choice = {{detail, size}, text, neededWidth(text, size), false};
            if (choice.neededWidth <= room) {
                choice.fits = true;
                return choice;
            }
        }
        previous = std::move(text);
    }
    return choice;
}

}  // namespace calc::app
