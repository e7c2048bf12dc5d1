// The memory register and average mode.

#include <algorithm>
#include <cmath>

#include "engine.h"
#include "rules.h"

namespace calc::fuzz {

// M shows the register as an entry; M+ and M- add the number read to the register or take it
// away, keeping it in X and on the display; CM zeroes the register and nothing else.
void ExpectMemoryKey(Verdict& v, const KeyContext& k) {
    const Snapshot& b = k.before;
    const EngineState& a = k.after;
    switch (k.key.command) {
        case Command::MemoryRecall:
            ExpectOnlyChanged(v, k, kEntryFlags | kDisplay);
            ExpectValueAsEntry(v, k, b.M);
            return;
        case Command::MemoryClear:
            ExpectOnlyChanged(v, k, kM);
            v(a.MemoryValue == 0, "CM kept the memory");
            return;
        default:
            break;
    }
    ExpectOnlyChanged(v, k, kX | kM | kDisplay);
    const Extended read = *k.reading.value;
    v(a.Accumulator == read, "M+ or M- lost the value read");
    const Extended m = k.key.command == Command::MemoryAdd ? b.M + read : b.M - read;
    v(a.MemoryValue == m, "M+ or M- computed the wrong memory");
    v(a.DisplayText == k.reading.normalized, "M+ or M- changed the display");
}

// Avr starts an empty series with a free place for the first sample, or ends the series and
// shows a mean that lies between its samples.
void ExpectAverageKey(Verdict& v, const KeyContext& k) {
    ExpectOnlyChanged(v, k, kX | kAverage | kDisplay);
    const Snapshot& b = k.before;
    const EngineState& a = k.after;
    if (b.AverageState == 0) {
        v(a.AverageState == 1 && a.AverageCount == 0 && a.AverageSamples.size() == 1,
          "Avr did not start an empty series");
        v(a.Accumulator == b.X && a.DisplayText == b.DisplayText,
          "Avr changed the display when starting");
        return;
    }
    v(a.AverageState == 0, "Avr did not end the mode");
    v(a.AverageCount == b.AverageCount && a.AverageSamples.size() == b.SampleSlots,
      "Avr changed the samples when ending");
    if (b.AverageCount <= 0) {
        v(a.Accumulator == 0 && a.DisplayText == b.DisplayText,
          "Avr without samples did not leave 0 and the display");
        return;
    }
    // The mean lies between the smallest and the largest sample, up to the rounding of the sum.
    const auto first = a.AverageSamples.begin();
    const auto [lo, hi] = std::minmax_element(first, first + b.AverageCount);
    const Extended size = std::max(fabsl(*lo), fabsl(*hi));
    const Extended slack = ldexpl(size, -60) * b.AverageCount;
    v(a.Accumulator >= *lo - slack && a.Accumulator <= *hi + slack,
      "the mean lies outside the samples");
    ExpectShows(v, a.DisplayText, a.Accumulator);
}

}  // namespace calc::fuzz
