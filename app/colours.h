#pragma once

#include <QColor>

#include <cstdint>

namespace calc::app {

// The window's colours, by the names of the classic sixteen-colour palette.
struct Rgb {
    std::uint8_t r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kMaroon{128, 0, 0};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kTeal{0, 128, 128};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kAqua{0, 255, 255};
inline constexpr Rgb kLime{0, 255, 0};
inline constexpr Rgb kGreen{0, 128, 0};

inline QColor ToColor(Rgb rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

}  // namespace calc::app
