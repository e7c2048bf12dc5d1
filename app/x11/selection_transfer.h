#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pasted_text.h"

namespace calc::app::x11 {

// An X atom, as a plain number so that the transfer logic needs no X headers.
using Atom = std::uint32_t;

// The atoms a text transfer names.
struct TransferAtoms {
    Atom targets;     // TARGETS: the list of formats the owner offers
    Atom incr;        // INCR: the value comes in chunks
    Atom utf8Mime;    // text/plain;charset=utf-8
    Atom utf8String;  // UTF8_STRING
    Atom string;      // STRING (Latin-1)
    Atom text;        // TEXT (in the encoding of the type the owner answers with)
    Atom plainMime;   // text/plain (read as UTF-8)
};

// The reading of the clipboard's plain text from its owner, as plain logic: the X side feeds it
// what the server reports and does what it asks next. It first asks for the owner's formats, then
// for the text in the best one (UTF-8 formats first, as Qt's own clipboard picks them). A value
// comes whole or, announced by INCR, in chunks that end with an empty one. Reading stops early
// once the text can only be too long for a paste or has ended at a NUL.
class SelectionTransfer {
  public:
    enum class Ask {
        Convert,  // ask the owner to convert the selection to target() into the transfer property
        Read,     // read the transfer property from readOffset() on, deleting it once read whole
        Wait,     // wait for the next event
        Nothing,  // finished: see outcome()
    };
    enum class Outcome { Pending, Text, TooLong, Unreadable };
    enum class Encoding { Utf8, Latin1 };

    // `longest`: the longest text a paste reads, line ends after it not counted.
    SelectionTransfer(const TransferAtoms& atoms, std::size_t longest);

    Ask Start();
    // The owner's answer to a conversion; `property` 0 when it refused.
    Ask SelectionNotified(Atom property);
    // What a read of the transfer property found; `bytesAfter` is what is left beyond it.
    Ask PropertyRead(Atom type, std::string_view bytes, std::uint32_t bytesAfter);
    // A new value in the transfer property (the next chunk of an INCR transfer).
    Ask PropertyChanged();
    // The owner let go of the selection, or went away.
    Ask OwnerChanged();
    // Nothing came for too long.
    Ask TimedOut();

    Atom target() const { return target_; }
    std::uint32_t readOffset() const { return readOffset_; }
    Outcome outcome() const { return outcome_; }
    Encoding encoding() const { return encoding_; }
    // The text read: up to its first NUL, without line ends past the longest; for TooLong, the
    // part read, which is longer than the longest.
    const std::string& bytes() const { return text_.bytes(); }

  private:
    enum class Stage { Idle, Targets, Text, Done };
    enum class Wait { Notify, Value, Chunk };

    Ask Finish(Outcome outcome);
    Ask ValueComplete();
    Ask ChooseTarget();

    TransferAtoms atoms_;
    Stage stage_ = Stage::Idle;
    Wait wait_ = Wait::Notify;
    bool incremental_ = false;
    Atom target_ = 0;
    std::uint32_t readOffset_ = 0;
    std::string value_;  // the TARGETS list as it comes
    PastedText text_;
    Encoding encoding_ = Encoding::Utf8;
    Outcome outcome_ = Outcome::Pending;
};

}  // namespace calc::app::x11
