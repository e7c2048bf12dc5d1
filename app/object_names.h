#pragma once

// The object names of the window's parts. Tests and accessibility tools find the parts by these
// names, so they never change; the code names each part by its role.
namespace calc::app::object_name {

inline constexpr char kWindow[] = "Form1";
inline constexpr char kDisplayArea[] = "Panel1";
inline constexpr char kDisplay[] = "Edit1";
inline constexpr char kStatusField[] = "Edit2";
inline constexpr char kMemoryMark[] = "Edit3";
inline constexpr char kAngleUnits[] = "Panel3";
inline constexpr char kDegrees[] = "RadioButtonDegr";
inline constexpr char kRadians[] = "RadioButtonRad";
inline constexpr char kFocusHolder[] = "Button11";
inline constexpr char kKeypad[] = "Panel2";
inline constexpr char kDisplayMenu[] = "PopupMenu2";
inline constexpr char kCopyItem[] = "Copy1";
inline constexpr char kPasteItem[] = "Paste1";
inline constexpr char kTapeItem[] = "Tape1";
inline constexpr char kTick[] = "Timer1";
inline constexpr char kTrayMenu[] = "PopupMenu1";
inline constexpr char kShowItem[] = "Restore1";
inline constexpr char kTraySeparator[] = "N1";
inline constexpr char kQuitItem[] = "Close1";

}  // namespace calc::app::object_name
