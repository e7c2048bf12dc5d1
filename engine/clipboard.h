#pragma once

#include <string>
#include <string_view>

namespace calc {

// The system clipboard's plain text as the engine sees it: bytes, no encoding of its own.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    virtual std::string Text() const = 0;  // empty when the clipboard holds no text
    virtual void SetText(std::string_view text) = 0;
};

// A clipboard that lives in memory, for the tests and the replay tool.
class MemoryClipboard final : public Clipboard {
  public:
    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override { text_ = text; }

  private:
    std::string text_;
};

}  // namespace calc
