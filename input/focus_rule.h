#pragma once

namespace calc {

// Where the focus goes once a command from a key, a click or a menu has run: to the hidden focus
// holder, so that the next key reaches the window's own keys, or nowhere new. A command stopped by
// a fault leaves the focus where it is either way.
enum class AfterCommand { FocusHolder, Stay };

}  // namespace calc
