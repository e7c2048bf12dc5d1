/*
 * Keeps the memory register; adding and subtracting first read the display into Accumulator, and
 * an unreadable display leaves the register unchanged.
 */
#include "memory.h"

#include "entry.h"
#include "entry_parse.h"
#include "fault.h"
#include "value_format.h"

namespace calc {

void MemoryClear(EngineState& s) {
    s.MemoryValue = 0;
}

void MemoryRecall(EngineState& s) {
    StartNewEntry(s);
    ShowValue(s, s.MemoryValue);
}

void MemoryAdd(EngineState& s) {
    if (!ReadEntry(s, s.Accumulator)) return;
    // A fault throws before the assignment, so MemoryValue keeps its old value.
    s.MemoryValue = CheckedAdd(s.MemoryValue, s.Accumulator);
}

void MemorySubtract(EngineState& s) {
    if (!ReadEntry(s, s.Accumulator)) return;
    s.MemoryValue = CheckedSub(s.MemoryValue, s.Accumulator);
}

void ClearMemoryAndAll(EngineState& s) {
    MemoryClear(s);
    ClearAll(s);
}

}  // namespace calc
