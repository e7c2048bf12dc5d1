#include "selection_transfer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace calc::app::x11 {
namespace {

using Ask = SelectionTransfer::Ask;
using Outcome = SelectionTransfer::Outcome;
using Encoding = SelectionTransfer::Encoding;

// Atom numbers as an X server might give them; STRING is predefined as 31.
constexpr TransferAtoms kAtoms{.targets = 300,
                               .incr = 301,
                               .utf8Mime = 302,
                               .utf8String = 303,
                               .string = 31,
                               .text = 304,
                               .plainMime = 305};
constexpr Atom kProperty = 400;
constexpr Atom kAtomType = 4;  // ATOM
constexpr Atom kImagePng = 306;

std::string AtomList(std::initializer_list<Atom> atoms) {
    std::string bytes(atoms.size() * sizeof(Atom), '\0');
    std::memcpy(bytes.data(), std::data(atoms), bytes.size());
    return bytes;
}

// One input to the transfer and what it must ask for next.
struct Step {
    enum Kind { Start, Notified, Read, Changed, OwnerChanged, TimedOut } kind;
    Ask expected;
    Atom atom = 0;  // the property notified, or the type read
    std::string bytes = {};
    std::uint32_t bytesAfter = 0;
};

const Step kAskTargets{Step::Start, Ask::Convert};
const Step kTargetsNotified{Step::Notified, Ask::Read, kProperty};
Step Targets(std::initializer_list<Atom> offered, Ask expected = Ask::Convert) {
    return {Step::Read, expected, kAtomType, AtomList(offered)};
}
const Step kTextNotified{Step::Notified, Ask::Read, kProperty};
const Step kIncrAnnounced{Step::Read, Ask::Wait, kAtoms.incr, AtomList({40000})};
const Step kChunkWritten{Step::Changed, Ask::Read};
Step Chunk(std::string bytes, Ask expected = Ask::Wait) {
    return {Step::Read, expected, kAtoms.utf8String, std::move(bytes)};
}
const Step kEndChunk{Step::Read, Ask::Nothing, kAtoms.utf8String, ""};

struct Case {
    const char* name;
    std::size_t longest;
    std::vector<Step> steps;
    Outcome outcome;
    std::string bytes;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"a whole value after the list of formats",
         16,
         {kAskTargets,
          kTargetsNotified,
          Targets({kAtoms.targets, kAtoms.utf8String}),
          kTextNotified,
          {Step::Read, Ask::Nothing, kAtoms.utf8String, "3.25"}},
         Outcome::Text,
         "3.25"},
        {"the list of formats refused: no property",
         16,
         {kAskTargets, {Step::Notified, Ask::Nothing, 0}},
         Outcome::Unreadable,
         ""},
        {"the text refused: no property",
         16,
         {kAskTargets,
          kTargetsNotified,
          Targets({kAtoms.utf8String}),
          {Step::Notified, Ask::Nothing, 0}},
         Outcome::Unreadable,
         ""},
        {"no plain text on offer",
         16,
         {kAskTargets, kTargetsNotified, Targets({kAtoms.targets, kImagePng}, Ask::Nothing)},
         Outcome::Unreadable,
         ""},
        {"an empty value is an empty text",
         16,
         {kAskTargets,
          kTargetsNotified,
          Targets({kAtoms.utf8String}),
          kTextNotified,
          {Step::Read, Ask::Nothing, kAtoms.utf8String, ""}},
         Outcome::Text,
         ""},
        {"a value read in slices",
         16,
         {kAskTargets,
          kTargetsNotified,
          Targets({kAtoms.utf8String}),
          kTextNotified,
          {Step::Read, Ask::Read, kAtoms.utf8String, "1234", 2},
          {Step::Read, Ask::Nothing, kAtoms.utf8String, "56"}},
         Outcome::Text,
         "123456"},
        {"INCR chunks up to the zero-length end chunk",
         16,
         {kAskTargets, kTargetsNotified, Targets({kAtoms.utf8String}), kTextNotified,
          kIncrAnnounced, kChunkWritten, Chunk("12"), kChunkWritten, Chunk("34"), kChunkWritten,
          kEndChunk},
         Outcome::Text,
         "1234"},
        {"a property change before the answer is not a chunk",
         16,
         {kAskTargets,
          {Step::Changed, Ask::Wait},
          kTargetsNotified,
          Targets({kAtoms.utf8String}),
          {Step::Changed, Ask::Wait},
          kTextNotified,
          kIncrAnnounced,
          {Step::Notified, Ask::Wait, kProperty},
          kChunkWritten,
          Chunk("7"),
          kChunkWritten,
          kEndChunk},
         Outcome::Text,
         "7"},
        {"the owner changes in the middle of the chunks",
         16,
         {kAskTargets,
          kTargetsNotified,
          Targets({kAtoms.utf8String}),
          kTextNotified,
          kIncrAnnounced,
          kChunkWritten,
          Chunk("12"),
          {Step::OwnerChanged, Ask::Nothing},
          {Step::Changed, Ask::Nothing}},
         Outcome::Unreadable,
         ""},
        {"the owner goes away before answering",
         16,
         {kAskTargets, {Step::OwnerChanged, Ask::Nothing}},
         Outcome::Unreadable,
         ""},
        {"silence while waiting for the answer",
         16,
         {kAskTargets, {Step::TimedOut, Ask::Nothing}, {Step::Notified, Ask::Nothing, kProperty}},
         Outcome::Unreadable,
         ""},
        {"silence while waiting for a chunk",
         16,
         {kAskTargets,
          kTargetsNotified,
          Targets({kAtoms.utf8String}),
          kTextNotified,
          kIncrAnnounced,
          kChunkWritten,
          Chunk("12"),
          {Step::TimedOut, Ask::Nothing}},
         Outcome::Unreadable,
         ""},
        {"the property gone before it was read",
         16,
         {kAskTargets,
          kTargetsNotified,
          Targets({kAtoms.utf8String}),
          kTextNotified,
          {Step::Read, Ask::Nothing, 0}},
         Outcome::Unreadable,
         ""},
        {"reading stops at the first character past the longest",
         4,
         {kAskTargets,
          kTargetsNotified,
          Targets({kAtoms.utf8String}),
          kTextNotified,
          kIncrAnnounced,
          kChunkWritten,
          Chunk("123"),
          kChunkWritten,
          Chunk("456", Ask::Nothing),
          {Step::Changed, Ask::Nothing}},
         Outcome::TooLong,
         "12345"},
        {"line ends past the longest are dropped, as a paste drops them",
         4,
         {kAskTargets, kTargetsNotified, Targets({kAtoms.utf8String}), kTextNotified,
          kIncrAnnounced, kChunkWritten, Chunk("1234\r\n"), kChunkWritten, Chunk("\n\n"),
          kChunkWritten, kEndChunk},
         Outcome::Text,
         "1234"},
        {"the text ends at its first NUL: reading stops there",
         16,
         {kAskTargets,
          kTargetsNotified,
          Targets({kAtoms.utf8String}),
          kTextNotified,
          {Step::Read, Ask::Nothing, kAtoms.utf8String, std::string("12\0junk", 7), 100}},
         Outcome::Text,
         "12"},
    };
    return cases;
}

Ask Feed(SelectionTransfer& transfer, const Step& step) {
    switch (step.kind) {
        case Step::Start:
            return transfer.Start();
        case Step::Notified:
            return transfer.SelectionNotified(step.atom);
        case Step::Read:
            return transfer.PropertyRead(step.atom, step.bytes, step.bytesAfter);
        case Step::Changed:
            return transfer.PropertyChanged();
        case Step::OwnerChanged:
            return transfer.OwnerChanged();
        case Step::TimedOut:
            return transfer.TimedOut();
    }
    return Ask::Nothing;
}

TEST(SelectionTransferTest, AnswersOfTheOwnerTable) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        SelectionTransfer transfer(kAtoms, c.longest);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            EXPECT_EQ(Feed(transfer, c.steps[i]), c.steps[i].expected) << "step " << i;
        }
        EXPECT_EQ(transfer.outcome(), c.outcome);
        EXPECT_EQ(transfer.bytes(), c.bytes);
    }
}

TEST(SelectionTransferTest, AsksForTheFirstTextFormatQtWouldReadAndReadsItsEncoding) {
    const struct {
        std::initializer_list<Atom> offered;
        Atom chosen;
        Encoding encoding;
    } cases[] = {
        {{kAtoms.string, kAtoms.plainMime, kAtoms.utf8String, kAtoms.utf8Mime},
         kAtoms.utf8Mime,
         Encoding::Utf8},
        {{kAtoms.plainMime, kAtoms.text, kAtoms.string, kAtoms.utf8String},
         kAtoms.utf8String,
         Encoding::Utf8},
        {{kAtoms.plainMime, kAtoms.text, kAtoms.string}, kAtoms.string, Encoding::Latin1},
        {{kAtoms.plainMime, kAtoms.text}, kAtoms.text, Encoding::Latin1},
        {{kImagePng, kAtoms.plainMime}, kAtoms.plainMime, Encoding::Utf8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        SelectionTransfer transfer(kAtoms, 16);
        ASSERT_EQ(transfer.Start(), Ask::Convert);
        EXPECT_EQ(transfer.target(), kAtoms.targets);
        ASSERT_EQ(transfer.SelectionNotified(kProperty), Ask::Read);
        ASSERT_EQ(transfer.PropertyRead(kAtomType, AtomList(c.offered), 0), Ask::Convert);
        EXPECT_EQ(transfer.target(), c.chosen);
        EXPECT_EQ(transfer.encoding(), c.encoding);
    }
}

// TEXT leaves the encoding to the owner: its text is read in the encoding of the type it answers
// with, whole or in chunks.
TEST(SelectionTransferTest, TextIsReadInTheEncodingOfTheTypeTheOwnerAnswers) {
    constexpr Atom kCompoundText = 307;
    const struct {
        Atom answered;
        bool chunks;
        Encoding encoding;
    } cases[] = {
        {kAtoms.utf8String, false, Encoding::Utf8}, {kAtoms.utf8String, true, Encoding::Utf8},
        {kAtoms.string, false, Encoding::Latin1},   {kAtoms.string, true, Encoding::Latin1},
        {kCompoundText, false, Encoding::Latin1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.answered << (c.chunks ? " in chunks" : " whole"));
        SelectionTransfer transfer(kAtoms, 16);
        transfer.Start();
        transfer.SelectionNotified(kProperty);
        ASSERT_EQ(transfer.PropertyRead(kAtomType, AtomList({kAtoms.text}), 0), Ask::Convert);
        ASSERT_EQ(transfer.SelectionNotified(kProperty), Ask::Read);
        if (c.chunks) {
            ASSERT_EQ(transfer.PropertyRead(kAtoms.incr, AtomList({2}), 0), Ask::Wait);
            ASSERT_EQ(transfer.PropertyChanged(), Ask::Read);
            ASSERT_EQ(transfer.PropertyRead(c.answered, "\xC2\xB5", 0), Ask::Wait);
            ASSERT_EQ(transfer.PropertyChanged(), Ask::Read);
            ASSERT_EQ(transfer.PropertyRead(c.answered, "", 0), Ask::Nothing);
        } else {
            ASSERT_EQ(transfer.PropertyRead(c.answered, "\xC2\xB5", 0), Ask::Nothing);
        }
        EXPECT_EQ(transfer.outcome(), Outcome::Text);
        EXPECT_EQ(transfer.encoding(), c.encoding);
    }
}

TEST(SelectionTransferTest, SlicesOfAValueAreReadFromWhereTheLastEnded) {
    SelectionTransfer transfer(kAtoms, 100);
    transfer.Start();
    transfer.SelectionNotified(kProperty);
    transfer.PropertyRead(kAtomType, AtomList({kAtoms.utf8String}), 0);
    transfer.SelectionNotified(kProperty);
    EXPECT_EQ(transfer.readOffset(), 0u);
    ASSERT_EQ(transfer.PropertyRead(kAtoms.utf8String, "12345678", 8), Ask::Read);
    EXPECT_EQ(transfer.readOffset(), 8u);
    ASSERT_EQ(transfer.PropertyRead(kAtoms.utf8String, "abcdefgh", 1), Ask::Read);
    EXPECT_EQ(transfer.readOffset(), 16u);
    ASSERT_EQ(transfer.PropertyRead(kAtoms.utf8String, "z", 0), Ask::Nothing);
    EXPECT_EQ(transfer.bytes(), "12345678abcdefghz");
}

}  // namespace
}  // namespace calc::app::x11
