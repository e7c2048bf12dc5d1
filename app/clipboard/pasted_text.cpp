#include "pasted_text.h"

namespace calc::app {
namespace {

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

}  // namespace

bool PastedText::Take(std::string_view bytes) {
    for (const char c : bytes) {
        // Plain text ends at its first NUL.
        if (c == '\0') return false;
        ++length_;
        if (length_ <= longest_) {
            bytes_.push_back(c);
        } else if (!IsLineEnd(c)) {
            // Only line ends may follow the longest text: a paste drops them.
            bytes_.push_back(c);
            return false;
        }
    }
    return true;
}

}  // namespace calc::app
