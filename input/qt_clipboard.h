#pragma once

#include "clipboard.h"

namespace calc::input {

// The system clipboard's plain text, exchanged with the engine as UTF-8 bytes.
class QtClipboard final : public Clipboard {
  public:
    std::string Text() const override;
    void SetText(std::string_view text) override;
};

}  // namespace calc::input
