#pragma once

#include <QClipboard>

#include "clipboard.h"

namespace calc::input {

// The system clipboard's plain text, exchanged with the engine as UTF-8 bytes; or that of the
// selection, which a middle click pastes on X11.
class QtClipboard final : public Clipboard {
  public:
    explicit QtClipboard(QClipboard::Mode mode = QClipboard::Clipboard) : mode_(mode) {}

    std::string Text() const override;
    void SetText(std::string_view text) override;

  private:
    QClipboard::Mode mode_;
};

}  // namespace calc::input
