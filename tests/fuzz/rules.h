#pragma once

// What the checker's rule groups share: the verdict they write to, the key and the states they
// judge, and the few text helpers of the display. Each group of rules lives in a file of its own
// (*_rules.cpp); invariants.cpp picks the groups that apply to a key.

#include <optional>
#include <string>
#include <string_view>

#include "commands.h"
#include "invariants.h"

namespace calc::fuzz {

using Snapshot = EngineChecker::Snapshot;

// Collects the first broken rule.
class Verdict {
  public:
    bool operator()(bool ok, std::string_view rule) {
        if (!ok && failure_.empty()) failure_ = rule;
        return ok;
    }
    void Take(std::string failure) {
        if (failure_.empty()) failure_ = std::move(failure);
    }
    std::string Result() && { return std::move(failure_); }

  private:
    std::string failure_;
};

// The entry as a key that reads the display sees it.
struct Reading {
    bool reads = false;        // the key reads the display this time
    bool intoOperand = false;  // into Y rather than X
    Extended x0 = 0, y0 = 0;   // the registers as the steps before the reading leave them
    bool resultShown0 = false;
    std::string normalized;  // the display once hexadecimal notation is rewritten
    std::optional<Extended> value;
    bool Failed() const { return reads && !value.has_value(); }
};

Reading ReadingFor(const CommandInfo& key, const Snapshot& before);

// One key as the rules judge it: the state before it, its reading of the display and the state
// and clipboard it left.
struct KeyContext {
    const CommandInfo& key;
    const Snapshot& before;
    const Reading& reading;
    const EngineState& after;
    const Clipboard& clipboard;
};

// The parts of the state that a key may change, as bits.
inline constexpr unsigned kX = 1u << 0, kY = 1u << 1, kM = 1u << 2, kPending = 1u << 3,
                          kOperatorPressed = 1u << 4, kResultShown = 1u << 5, kRadian = 1u << 6,
                          kAverage = 1u << 7, kDisplay = 1u << 8, kColour = 1u << 9;
inline constexpr unsigned kEntryFlags = kPending | kOperatorPressed | kResultShown;

// Display texts.
std::string_view Stripped(std::string_view text);
std::string Padded(std::string text);
// An entry key appends to a text that is a window of 21 columns over the entry.
std::string Appended(std::string text, char c);
bool EndsWith(std::string_view text, char c);
// What the keys can type, and what a formatted value is made of.
bool IsTypedCharacter(char c);
// A pasted text that a key sequence could have typed.
bool IsTypeable(std::string_view text);
// Minus types a sign rather than subtract.
bool IsSignOfMinus(const Snapshot& b);

// change_rules.cpp: a key that ran to its end changed only the fields it may change.
void ExpectOnlyChanged(Verdict& v, const KeyContext& k, unsigned mayChange);

// display_rules.cpp
void ExpectDisplayRule(Verdict& v, const KeyContext& k, bool failedReading, bool foreignText);
void ExpectShows(Verdict& v, const std::string& display, Extended value);

// fault_rules.cpp
void ExpectFailedReading(Verdict& v, const KeyContext& k);
void ExpectFault(Verdict& v, const KeyContext& k, const std::string& errorText);

// The rules of each group of keys that ran to their end.
void ExpectEntryKey(Verdict& v, const KeyContext& k);      // entry_rules.cpp
void ExpectEraseKey(Verdict& v, const KeyContext& k);      // entry_rules.cpp
void ExpectOperatorKey(Verdict& v, const KeyContext& k);   // operator_rules.cpp
void ExpectResultKey(Verdict& v, const KeyContext& k);     // operator_rules.cpp
void ExpectConstantKey(Verdict& v, const KeyContext& k);   // value_rules.cpp
void ExpectHexKey(Verdict& v, const KeyContext& k);        // value_rules.cpp
void ExpectMemoryKey(Verdict& v, const KeyContext& k);     // memory_rules.cpp
void ExpectAverageKey(Verdict& v, const KeyContext& k);    // memory_rules.cpp
void ExpectFunctionKey(Verdict& v, const KeyContext& k);   // function_rules.cpp
void ExpectAngleUnitKey(Verdict& v, const KeyContext& k);  // function_rules.cpp
void ExpectClipboardKey(Verdict& v, const KeyContext& k);  // clipboard_rules.cpp

// value_rules.cpp: a key that shows a value as a new entry (a constant, the memory).
void ExpectValueAsEntry(Verdict& v, const KeyContext& k, Extended value);

// The faults, as bits, that a step may raise.
inline constexpr unsigned kOverflowFault = 1, kInvalidFault = 2, kDivisionFault = 4;

// The faults completing the pending operation with the second operand y may raise; whether it
// must raise one.
unsigned FoldFaults(PendingOpCode pending, Extended y);
bool FoldMustFault(PendingOpCode pending, Extended y);
// The second operand that completing the pending operation uses.
Extended FoldOperand(const Reading& r);
// The faults a function key may raise for the argument x.
unsigned FunctionFaults(Command command, Extended x, bool radians);

}  // namespace calc::fuzz
