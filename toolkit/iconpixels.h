// The program's icon as pixel data, drawn by scripts/make-icon.py with data/tarvelo.png; not
// edited by hand. The windows make their icon from it, so no image file is read at start.
#pragma once

#include <array>
#include <cstdint>

namespace tarvelo::icon {

inline constexpr int kSide = 32;

// ARGB, the classic 16-colour palette.
inline constexpr std::array<std::uint32_t, 16> kPalette{
    0xff000000u,  // black
    0xff800000u,  // maroon
    0xff008000u,  // green
    0xff808000u,  // olive
    0xff000080u,  // navy
    0xff800080u,  // purple
    0xff008080u,  // teal
    0xffc0c0c0u,  // silver
    0xff808080u,  // grey
    0xffff0000u,  // red
    0xff00ff00u,  // lime
    0xffffff00u,  // yellow
    0xff0000ffu,  // blue
    0xffff00ffu,  // fuchsia
    0xff00ffffu,  // aqua
    0xffffffffu,  // white
};

// One row a text, one hexadecimal digit a pixel: its index in kPalette.
// clang-format off
inline constexpr std::array<const char*, kSide> kRows{
    "88888888888888888888888888888888",
    "8fff7fffff7ffff00fffff7fffff7ff8",
    "8fff7fffff7ffff00fffff7fffff7ff8",
    "8fff7fffff7ffff00fffff7fffff7ff8",
    "87777777777777700777777777777778",
    "8fff7fffff7ffff00fffff7fffff7fc8",
    "8fff7fffff7ffff00fffff7f999f7c48",
    "8fff7fffff7ffff00fffff799f99c4f8",
    "8fff7fffff7ffff00fffff9911199ff8",
    "8fff7fffff7ffff00fffff9f11149ff8",
    "87777777777777700777779911199778",
    "8fff7fffff7ffff00fffffc99f997ff8",
    "8fff7fffff7ffff00ffffc4f999f7ff8",
    "8fff7fffff7ffff00fffc47fffff7ff8",
    "8fff7fffff7ffff00fcc4f7fffff7ff8",
    "80000000000000000c44000000000008",
    "800000000000000cc400000000000008",
    "8fff7fffff7fffc44fffff7fffff7ff8",
    "8fff7fff999ffc400fffff7fffff7ff8",
    "8fff7ff99f99c4f00fffff7fffff7ff8",
    "8fff7f9911199ff00fffff7fffff7ff8",
    "8fff7f9f11149ff00fffff7fffff7ff8",
    "87777799111997700777777777777778",
    "8fff7fc99f99fff00fffff7fffff7ff8",
    "8fff7c4f999ffff00fffff7fffff7ff8",
    "8fffc4ffff7ffff00fffff7fffff7ff8",
    "8fcc4fffff7ffff00fffff7fffff7ff8",
    "8c447fffff7ffff00fffff7fffff7ff8",
    "84777777777777700777777777777778",
    "8fff7fffff7ffff00fffff7fffff7ff8",
    "8fff7fffff7ffff00fffff7fffff7ff8",
    "88888888888888888888888888888888",
};
// clang-format on

}  // namespace tarvelo::icon
