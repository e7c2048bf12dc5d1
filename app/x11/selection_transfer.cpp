#include "selection_transfer.h"

#include <algorithm>
#include <cstring>

namespace calc::app::x11 {
namespace {

// An owner offers a few dozen formats at most; a longer list is cut here.
constexpr std::size_t kLongestTargetList = 4096 * sizeof(Atom);

}  // namespace

SelectionTransfer::SelectionTransfer(const TransferAtoms& atoms, std::size_t longest)
    : atoms_(atoms), text_(longest) {}

SelectionTransfer::Ask SelectionTransfer::Start() {
    stage_ = Stage::Targets;
    wait_ = Wait::Notify;
    target_ = atoms_.targets;
    return Ask::Convert;
}

SelectionTransfer::Ask SelectionTransfer::SelectionNotified(Atom property) {
    if (stage_ == Stage::Done) return Ask::Nothing;
    if (stage_ == Stage::Idle || wait_ != Wait::Notify) return Ask::Wait;
    if (property == 0) return Finish(Outcome::Unreadable);
    wait_ = Wait::Value;
    incremental_ = false;
    readOffset_ = 0;
    return Ask::Read;
}

SelectionTransfer::Ask SelectionTransfer::PropertyRead(Atom type, std::string_view bytes,
                                                       std::uint32_t bytesAfter) {
    if (stage_ == Stage::Done) return Ask::Nothing;
    if (stage_ == Stage::Idle || wait_ != Wait::Value) return Ask::Wait;
    // The property is gone, or was never written.
    if (type == 0) return Finish(Outcome::Unreadable);
    if (!incremental_ && readOffset_ == 0 && type == atoms_.incr) {
        // The value follows in chunks; reading the announcement deleted it, which asks for the
        // first chunk.
        incremental_ = true;
        wait_ = Wait::Chunk;
        return Ask::Wait;
    }

    // TEXT leaves the encoding to the owner: the type of its answer names it (Qt and GTK answer
    // UTF8_STRING; STRING, and COMPOUND_TEXT as far as read here, are Latin-1).
    if (stage_ == Stage::Text && target_ == atoms_.text && readOffset_ == 0 && !bytes.empty()) {
        encoding_ = type == atoms_.utf8String || type == atoms_.utf8Mime ? Encoding::Utf8
                                                                         : Encoding::Latin1;
    }
    const bool endChunk = incremental_ && readOffset_ == 0 && bytes.empty() && bytesAfter == 0;
    if (stage_ == Stage::Targets) {
        value_.append(
            bytes.substr(0, kLongestTargetList - std::min(kLongestTargetList, value_.size())));
    } else if (!text_.Take(bytes)) {
        return Finish(text_.TooLong() ? Outcome::TooLong : Outcome::Text);
    }

    if (bytesAfter > 0) {
        readOffset_ += static_cast<std::uint32_t>(bytes.size());
        return Ask::Read;
    }
    if (incremental_ && !endChunk) {
        wait_ = Wait::Chunk;
        return Ask::Wait;
    }
    return ValueComplete();
}

SelectionTransfer::Ask SelectionTransfer::PropertyChanged() {
    if (stage_ == Stage::Done) return Ask::Nothing;
    if (stage_ == Stage::Idle || wait_ != Wait::Chunk) return Ask::Wait;
    wait_ = Wait::Value;
    readOffset_ = 0;
    return Ask::Read;
}

SelectionTransfer::Ask SelectionTransfer::OwnerChanged() {
    if (stage_ == Stage::Done) return Ask::Nothing;
    if (stage_ == Stage::Idle) return Ask::Wait;
    return Finish(Outcome::Unreadable);
}

SelectionTransfer::Ask SelectionTransfer::TimedOut() {
    return OwnerChanged();
}

SelectionTransfer::Ask SelectionTransfer::Finish(Outcome outcome) {
    stage_ = Stage::Done;
    outcome_ = outcome;
    // What came before the failure is no text.
    if (outcome == Outcome::Unreadable) text_.Clear();
    return Ask::Nothing;
}

SelectionTransfer::Ask SelectionTransfer::ValueComplete() {
    if (stage_ == Stage::Text) return Finish(Outcome::Text);
    return ChooseTarget();
}

SelectionTransfer::Ask SelectionTransfer::ChooseTarget() {
    std::vector<Atom> offered(value_.size() / sizeof(Atom));
    std::memcpy(offered.data(), value_.data(), offered.size() * sizeof(Atom));
    const struct {
        Atom target;
        Encoding encoding;
    } preferred[] = {{atoms_.utf8Mime, Encoding::Utf8},
                     {atoms_.utf8String, Encoding::Utf8},
                     {atoms_.string, Encoding::Latin1},
                     {atoms_.text, Encoding::Latin1},
                     {atoms_.plainMime, Encoding::Utf8}};
    for (const auto& p : preferred) {
        if (std::find(offered.begin(), offered.end(), p.target) == offered.end()) continue;
        stage_ = Stage::Text;
        wait_ = Wait::Notify;
        target_ = p.target;
        encoding_ = p.encoding;
        return Ask::Convert;
    }
    // No plain text on offer.
    return Finish(Outcome::Unreadable);
}

}  // namespace calc::app::x11
