#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc::app {

// The bounds of a paste read from another program, whatever the window system: a read that gets
// nothing for this long ends without text,
inline constexpr int kPasteSilenceMs = 2000;
// and however the owner keeps a transfer alive (data that never ends, answers again and again),
// the paste holds the window's input no longer than this.
inline constexpr int kPasteDeadlineMs = 8000;

// The plain text of a paste as its bytes come from the clipboard's owner: it ends at its first
// NUL, and reading stops as soon as it can only be too long for a paste.
class PastedText {
  public:
    // `longest`: the longest text a paste reads, line ends after it not counted.
    explicit PastedText(std::size_t longest) : longest_(longest) {}

    // Takes in bytes of the text; false once the text is settled (ended or too long).
    bool Take(std::string_view bytes);
    bool TooLong() const { return bytes_.size() > longest_; }
    // Up to the first NUL, without line ends past the longest; when too long, what was read.
    const std::string& bytes() const { return bytes_; }
    void Clear() { bytes_.clear(); }

  private:
    std::size_t longest_;
    std::string bytes_;
    std::size_t length_ = 0;  // bytes taken in, line ends past the longest included
};

}  // namespace calc::app
