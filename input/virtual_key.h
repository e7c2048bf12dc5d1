#pragma once

#include "keyboard_map.h"

class QKeyEvent;

namespace calc::input {

// Where the native scan code of a key event names the physical key: X11 and Wayland report XKB
// keycodes (the Linux input event code plus 8), and the keysym as the native virtual key; other
// platforms report nothing usable.
enum class ScanCodes { Xkb, Unknown };

ScanCodes ScanCodesOfThisPlatform();

// The key code of the tables for a Qt key event; 0 for a key the calculator has no code for.
// Digits and punctuation are read by the physical key when the scan code names it, so that
// Shift+4 is Shift+4 whatever the layout makes of it; letters by the Latin letter the key types,
// or, under a layout that types no Latin letter, by the physical key. A dead circumflex (the ^
// key of the German, French and Nordic layouts) is the ^ character, Shift+6 of the tables.
int VirtualKeyOf(const QKeyEvent& event, ScanCodes scanCodes);

// The modifiers held, counting a modifier key as held while it is the key pressed.
Modifiers ModifiersOf(const QKeyEvent& event);

// The Menu key and Shift+F10, which open the context menu from the keyboard.
bool IsContextMenuKey(const QKeyEvent& event);

}  // namespace calc::input
